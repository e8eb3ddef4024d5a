// The white card of an order: its date, stage, owner and names. Its children stand over it.
// Its texts are plain and placed by hand, because rich text and layouts are too slow for a list in motion.
import QtQuick

Tappable {
    id: control

    property bool compact: false
    // Another member's order, as the staff see it.
    property bool masked: false
    // Whether it ends with the hotel, the quote and the share received.
    property bool figures: true
    property real inset: compact ? 12 : Theme.margin
    property real nameWidth: width - 2 * inset
    property real nameTop: compact ? 34 : 44
    readonly property bool named: names.visible
    readonly property int lineHeight: compact ? 21 : 25
    // The date and the names, set once with them: a binding would join the texts anew as each of them is set.
    property string spokenName
    // The footer's texts, held here so that a footer made later shows them too.
    property string hotel
    property string quote
    property string share

    objectName: "进入档期详情"
    implicitHeight: compact ? 114 : 146
    radius: Theme.radius
    color: masked ? "#80E5E5E5" : Theme.card
    dimsWhenDisabled: false
    Accessible.name: spokenName

    component Line: Label { elide: Text.ElideNone; height: control.lineHeight }
    component Role: Line { x: control.inset; size: control.compact ? Theme.small : 14; color: "#999999" }
    component Name: Label {
        x: control.inset + 42
        width: control.nameWidth - 42
        height: control.lineHeight
        size: control.compact ? 14 : Theme.body
    }

    Rectangle {
        z: -2
        y: 1.5
        width: parent.width
        height: parent.height
        radius: control.radius
        color: Theme.hairline
        visible: !control.masked
    }

    Line { id: date; objectName: "日期"; x: control.inset; y: control.compact ? 10 : 13; size: control.compact ? 14 : Theme.cardTitle; bold: true }
    Line {
        objectName: "农历"
        x: date.x + date.width + 6
        y: date.y + 1
        size: control.compact ? 11 : Theme.tiny
        color: Theme.secondary
        visible: x + width < (stage.visible ? stage.x : owner.x)
    }
    StageTag { id: stage; objectName: "小标签"; x: owner.x - width - 6; y: owner.y }
    Avatar { id: owner; objectName: "档期归属人"; x: parent.width - control.inset - width; y: date.y + (date.height - height) / 2; size: 22; visible: text !== "" }

    Item {
        id: names
        objectName: "人名"
        y: control.nameTop

        Role { text: control.compact ? "新郎:" : "新郎" }
        Name { id: first; objectName: "第一人名" }
        Role { y: height; text: control.compact ? "新娘:" : "新娘" }
        Name { id: second; objectName: "第二人名"; y: height }
    }

    // Made only where it shows: a hidden footer costs as much to make as a shown one, fonts included.
    Loader {
        id: footer
        x: control.inset
        y: parent.height - height
        width: parent.width - 2 * x
        height: control.compact ? 34 : 44
        active: control.figures
        sourceComponent: Item {
            Rectangle { width: parent.width; height: 1; color: Theme.hairline }
            Icon { objectName: "酒店图标"; x: -2; y: (parent.height - height) / 2; name: "place"; size: 15; color: Theme.secondary; visible: hotel.text !== "" }
            Caption { id: hotel; objectName: "酒店"; x: 16; width: Math.max(0, quoteCaption.x - x - 8); height: parent.height; size: control.compact ? Theme.tiny : Theme.small; text: control.hotel }
            Line { id: quoteCaption; x: quote.x - width - 3; height: parent.height; size: Theme.tiny; color: Theme.secondary; text: "报价" }
            Line { id: quote; objectName: "报价"; x: share.x - width - 8; y: -1; height: parent.height; size: 18; color: "#4C4C4C"; text: control.quote }
            Line { id: share; objectName: "已收百分比"; x: parent.width - width; height: parent.height; size: Theme.tiny; color: Theme.secondary; text: control.share }
        }
    }
}
