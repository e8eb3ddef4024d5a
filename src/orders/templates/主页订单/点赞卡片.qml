import QtQuick
import Tavo
import Tavo.Native

Item {
    id: card

    // Whether the visit shown has no likes. The card sets it as it shows one, so that a card made for a visit with
    // likes does not make the mark of one without them on its way.
    property bool unliked: false

    objectName: "订单卡片"
    implicitHeight: face.height

    OrderFace {
        id: face
        width: parent.width
        height: likes.y + likes.height + Theme.margin
        figures: false
        nameWidth: likes.x - inset - 8
        nameTop: likes.y + (likes.height - 2 * lineHeight) / 2

        // The marks of a visit without an order or without likes are made only for such a one: hidden, they would
        // cost as much to make as shown.
        Loader {
            x: (likes.x - width) / 2
            y: likes.y + (likes.height - height) / 2
            active: !face.named
            sourceComponent: IconTile { objectName: "未关联标记"; size: 52; radius: 26; glyph: "link_off" }
        }
        Rectangle {
            id: likes

            readonly property bool any: amount.text !== ""
            readonly property color shade: picture.empty ? "#64A1A0A0" : "#803A3A3A"

            x: parent.width - width - Theme.margin
            y: 48
            width: 158
            height: 128
            radius: 10
            color: Theme.ground

            // Hidden while it has no picture, so it goes without the placeholder that a `Picture` would make.
            PictureItem {
                id: picture
                objectName: "点赞首图"
                anchors.fill: parent
                radius: parent.radius
                visible: !empty
                Accessible.role: Accessible.Graphic
            }
            Rectangle {
                objectName: "顶部遮罩"
                anchors { right: parent.right; top: parent.top; margins: 6 }
                width: amount.x + amount.width + 8
                height: 22
                radius: 11
                color: likes.shade
                visible: likes.any

                Icon { x: 7; y: 4.5; name: "favorite"; size: 13; color: Theme.card }
                Label { id: amount; objectName: "点赞数量"; x: 23; height: parent.height; size: Theme.tiny; bold: true; color: Theme.card }
            }
            Rectangle {
                objectName: "底部遮罩"
                anchors { left: parent.left; bottom: parent.bottom; margins: 6 }
                width: time.width + 16
                height: 22
                radius: 11
                color: likes.shade
                visible: likes.any

                Label { id: time; objectName: "点赞时间"; x: 8; height: parent.height; size: 11; color: Theme.card }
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
