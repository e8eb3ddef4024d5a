import QtQuick
import Tavo

Tappable {
    id: card

    property bool income: false
    readonly property color 收入颜色: Theme.income
    readonly property color 支出颜色: Theme.ink
    readonly property real end: remove.visible ? remove.x : width - Theme.margin

    implicitHeight: 72
    radius: Theme.radius
    color: Theme.card
    dimsWhenDisabled: false
    Accessible.name: [names.text, date.text, remark.text].join(" ")

    Rectangle { objectName: "定位效果"; anchors.fill: parent; radius: card.radius; color: Theme.tint; visible: false }
    Avatar { objectName: "归属人"; x: 14; anchors.verticalCenter: parent.verticalCenter }
    Column {
        x: 66
        anchors.verticalCenter: parent.verticalCenter
        width: amount.x - x - 8
        spacing: 2

        Label { id: names; objectName: "档期人名"; width: parent.width; visible: text.trim(); bold: true }
        Grid {
            columns: names.visible ? 2 : 1
            columnSpacing: 8
            rowSpacing: 2

            Label {
                id: date
                objectName: "日期标题"
                size: names.visible ? Theme.tiny : Theme.body
                bold: !names.visible
                color: names.visible ? Theme.secondary : Theme.ink
            }
            Caption {
                id: remark
                objectName: "内容"
                width: Math.max(0, names.width - (names.visible ? date.width + 8 : 0))
                visible: text
                size: Theme.tiny
                maximumLineCount: 1
            }
        }
    }
    MarkupLabel {
        id: amount
        objectName: "金额"
        x: card.end - width
        anchors.verticalCenter: parent.verticalCenter
        size: 17
        bold: true
        color: card.income ? card.收入颜色 : card.支出颜色
    }
    IconButton {
        id: remove
        objectName: "删除"
        anchors { right: parent.right; rightMargin: 2; verticalCenter: parent.verticalCenter }
        glyph: "delete_outline"
        glyphColor: Theme.secondary
        size: 20
        text: "删除账目"
    }
}
