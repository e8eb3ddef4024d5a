import QtQuick
import Tavo
import Tavo.Native

// The likes stand at the card's right, 158 by 128 as their first picture is cut, 48 below its top and a margin above
// its bottom. Their parts are placed by number rather than bound to those sizes, which never change: a card is made by
// the screenful. The card's class shows the plates over the picture, in their shade, once it knows the visit's likes.
Item {
    id: card

    // Whether the visit shown has no likes. The card sets it as it shows one, so that a card made for a visit with
    // likes does not make the mark of one without them on its way.
    property bool unliked: false

    objectName: "订单卡片"
    implicitHeight: 192

    OrderFace {
        id: face
        width: parent.width
        height: 192
        figures: false
        nameWidth: likes.x - inset - 8
        // Two lines, centred beside the likes.
        nameTop: 87

        // The marks of a visit without an order or without likes are made only for such a one: hidden, they would
        // cost as much to make as shown.
        Loader {
            active: !face.named
            sourceComponent: IconTile {
                objectName: "未关联标记"
                x: (likes.x - width) / 2
                y: 86
                size: 52
                radius: 26
                glyph: "link_off"
            }
        }
        Rectangle {
            id: likes

            x: parent.width - 158 - Theme.margin
            y: 48
            width: 158
            height: 128
            radius: 10
            color: Theme.ground

            // Hidden while it has no picture, so it goes without the placeholder that a `Picture` would make.
            PictureItem {
                objectName: "点赞首图"
                width: 158
                height: 128
                radius: 10
                visible: false
                Accessible.role: Accessible.Graphic
            }
            Rectangle {
                objectName: "顶部遮罩"
                x: 152 - width
                y: 6
                width: amount.x + amount.width + 8
                height: 22
                radius: 11
                visible: false

                Icon { x: 7; y: 4.5; name: "favorite"; size: 13; color: Theme.card }
                Label { id: amount; objectName: "点赞数量"; x: 23; height: 22; size: Theme.tiny; bold: true; color: Theme.card }
            }
            Rectangle {
                objectName: "底部遮罩"
                x: 6
                y: 100
                width: time.width + 16
                height: 22
                radius: 11
                visible: false

                Label { id: time; objectName: "点赞时间"; x: 8; height: 22; size: 11; color: Theme.card }
            }
            Loader {
                anchors.centerIn: parent
                active: card.unliked
                sourceComponent: Column {
                    objectName: "暂无记录"
                    spacing: 4

                    Icon { anchors.horizontalCenter: parent.horizontalCenter; name: "favorite_border"; color: Theme.faint }
                    Caption { text: "暂无记录"; size: Theme.tiny }
                }
            }
        }
    }
}
