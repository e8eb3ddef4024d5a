// This page opens on every tap of an order, so it is placed by hand: nested layouts are slow to build.
import QtQuick
import QtQuick.Layouts
import Tavo

Page {
    id: page

    actions: IconButton { objectName: "更多3个点"; glyph: "more_horiz"; text: "更多" }

    component Plate: Rectangle {
        width: parent.width
        radius: Theme.radius
        color: Theme.card
    }

    component Figure: MarkupLabel {
        // Long amounts shrink, to stay within their half of the card.
        property real room

        y: 70
        height: 36
        size: 26
        bold: true
        transformOrigin: Item.Left
        scale: Math.min(1, room / implicitWidth)
    }

    component Shortcut: Tappable {
        id: shortcut

        property alias glyph: tile.glyph

        objectName: text
        width: (parent.width - Theme.gap) / 2
        height: 62
        radius: Theme.radius
        color: Theme.card

        IconTile { id: tile; x: 14; y: 13 }
        Label { x: 62; height: parent.height; text: shortcut.text }
    }

    component Line: Item {
        property alias caption: caption.text
        property alias name: value.objectName
        property alias value: value
        property real reserved: 0

        width: parent.width
        height: Math.max(50, value.height + 28)

        Rectangle { width: parent.width; height: 1; color: Theme.hairline }
        Caption { id: caption; height: 50; size: 14 }
        Label { id: value; x: 60; y: 14; width: parent.width - x - parent.reserved; wrapMode: Text.Wrap }
    }

    component Person: Line {
        id: person

        property int number

        name: "人名" + number
        reserved: phone.visible ? phone.width : 0
        height: Math.max(50, value.height + 28) + (address.text ? address.height + 2 : 0)

        Tappable {
            id: phone
            objectName: "电话" + person.number
            x: parent.width - width + 8
            y: 3
            width: digits.width + 44
            height: Theme.touch
            radius: 8
            visible: text

            Label {
                id: digits
                x: 8
                width: Math.min(implicitWidth, 130)
                height: parent.height
                text: phone.text
                size: 14
                color: Theme.accent
            }
            Icon { x: parent.width - 27; y: 13; name: "call"; size: 19; color: Theme.accent }
        }
        Caption {
            id: address
            objectName: "地址" + person.number
            x: 60
            y: person.value.height + 16
            width: parent.width - x
            wrapMode: Text.Wrap
        }
    }

    Flickable {
        objectName: "总滑动页面"
        Layout.fillWidth: true
        Layout.fillHeight: true
        contentHeight: cards.y + cards.height + Theme.margin
        flickableDirection: Flickable.VerticalFlick
        clip: true

        Column {
            id: cards
            x: Theme.gutter(page.width)
            y: 4
            width: page.width - 2 * x
            spacing: Theme.gap

            Plate {
                id: money

                readonly property real half: (width - 2 * Theme.margin - Theme.gap) / 2
                readonly property real secondX: Theme.margin + half + Theme.gap

                height: 174

                StageTag { objectName: "小标签组"; x: Theme.margin; y: 17 }
                Avatar { objectName: "归属人昵称"; x: parent.width - 42; y: 15; size: 26 }
                Caption { x: Theme.margin; y: 52; text: "报价" }
                Caption { x: money.secondX; y: 52; text: "已收" }
                Figure { id: quote; objectName: "报价"; x: Theme.margin; room: money.half - 24 }
                Figure { objectName: "已收"; x: money.secondX; room: money.half; color: Theme.income }
                Tappable {
                    objectName: "修改报价"
                    x: 8
                    y: 50
                    width: money.half + 12
                    height: 60
                    radius: 10
                    text: "修改报价"

                    Icon {
                        x: quote.width * quote.scale + 14
                        y: 32
                        visible: parent.enabled
                        name: "edit"
                        size: 16
                        color: Theme.secondary
                    }
                }
                Button {
                    objectName: "查看档期流水详情"
                    x: Theme.margin
                    y: 116
                    width: money.half
                    height: 42
                    kind: "tint"
                    size: Theme.body
                    text: "账单记录"
                }
                Button { objectName: "记一笔"; x: money.secondX; y: 116; width: money.half; height: 42; size: Theme.body; text: "记一笔" }
            }
            Item {
                width: parent.width
                height: 62

                Shortcut { text: "喜欢列表"; glyph: "favorite" }
                Shortcut { x: parent.width - width; text: "设计效果图"; glyph: "brush" }
            }
            Plate {
                height: lines.y + lines.height + 2

                Tappable {
                    objectName: "信息卡片Btn"
                    width: parent.width
                    height: 52
                    radius: Theme.radius
                    dimsWhenDisabled: false
                    text: "修改基本信息"

                    CardTitle { x: Theme.margin; height: parent.height; text: "基本信息" }
                    Icon { x: parent.width - 34; y: 15; visible: parent.enabled; name: "chevron_right"; size: 22; color: Theme.faint }
                }
                Column {
                    id: lines
                    x: Theme.margin
                    y: 52
                    width: parent.width - 2 * x

                    Line {
                        caption: "档期"
                        name: "阳历"

                        Caption { objectName: "农历"; x: 70 + parent.value.contentWidth; height: 50; size: 14 }
                    }
                    Line { caption: "仪式"; name: "仪式时间" }
                    Line { caption: "酒店"; name: "酒店地址" }
                    Person { caption: "新郎"; number: 1 }
                    Person { caption: "新娘"; number: 2 }
                }
            }
            Plate {
                height: notes.y + notes.height + Theme.margin

                Flickable {
                    readonly property bool stopsGestures: interactive

                    x: 4
                    y: 4
                    width: parent.width - 56
                    height: Theme.touch
                    contentWidth: tabs.width
                    interactive: contentWidth > width
                    clip: true

                    Row {
                        id: tabs

                        property Component delegate: Tab { width: Math.min(implicitWidth, 140) }

                        objectName: "备注标题Content"
                    }
                }
                Caption { x: Theme.margin; y: 16; visible: tabs.children.length === 0; size: 14; text: "暂无备注" }
                IconButton {
                    objectName: "编辑备注"
                    x: parent.width - 48
                    y: 4
                    glyph: "edit"
                    glyphColor: Theme.secondary
                    size: 19
                    text: "编辑备注"
                }
                Pager {
                    id: notes
                    objectName: "备注_手势滑动组件"
                    y: 56
                    width: parent.width
                    height: Math.max(72, tallestPage)

                    delegate: Label {
                        property string note

                        leftPadding: Theme.margin
                        rightPadding: Theme.margin
                        verticalAlignment: Text.AlignTop
                        wrapMode: Text.Wrap
                        elide: Text.ElideNone
                        lineHeight: 1.15
                        text: note || "暂无内容"
                        color: note ? Theme.ink : Theme.faint
                    }
                }
            }
        }
    }
}
