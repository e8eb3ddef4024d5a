import QtQuick
import Tavo

Tappable {
    id: tile

    objectName: "素材缩略图"
    implicitHeight: Math.round(width * 0.7)
    opacity: down ? 0.8 : 1
    background: null
    text: "查看素材"

    Picture { objectName: "缩略图"; anchors.fill: parent; radius: 12 }
    Rectangle {
        objectName: "全景图标记"
        anchors { left: parent.left; bottom: parent.bottom; margins: 8 }
        width: name.x + name.width + (name.text ? 10 : 2)
        height: 24
        radius: 12
        color: Qt.alpha(Theme.ink, 0.6)

        Icon { x: 7; anchors.verticalCenter: parent.verticalCenter; name: "360"; size: 16; color: Theme.card }
        Label {
            id: name
            objectName: "全景图text"
            x: 28
            width: Math.min(implicitWidth, tile.width - 54)
            height: parent.height
            size: Theme.tiny
            color: Theme.card
        }
    }
    IconTile {
        objectName: "视频标记"
        anchors.centerIn: parent
        size: 42
        radius: 21
        glyph: "play_arrow"
        glyphColor: Theme.card
        color: Qt.alpha(Theme.ink, 0.6)
    }
    Tappable {
        id: remove
        objectName: "删除BTN"
        anchors.right: parent.right
        width: Theme.touch
        height: Theme.touch
        visible: false
        stopsGestures: true
        background: null
        text: "删除"

        IconTile {
            anchors.centerIn: parent
            size: 28
            radius: 14
            glyph: "delete_outline"
            glyphColor: Theme.card
            color: Qt.alpha(Theme.ink, remove.down ? 0.85 : 0.6)
        }
    }
}
