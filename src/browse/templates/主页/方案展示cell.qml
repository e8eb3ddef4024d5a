import QtQuick
import Tavo

Item {
    implicitHeight: cover.height + 50

    Tappable {
        id: card
        objectName: "方案按钮"
        anchors.fill: parent
        radius: Theme.radius
        color: Theme.card
        Accessible.name: name.text

        Picture {
            id: cover
            objectName: "R"
            width: parent.width
            height: Math.round(width * 0.58)
            radius: Theme.radius
            squareBottom: true
            opacity: card.down ? 0.85 : 1
        }
        CardTitle {
            id: name
            objectName: "Text"
            anchors { left: parent.left; right: share.left; top: cover.bottom; bottom: parent.bottom }
            anchors.leftMargin: Theme.margin
        }
        IconButton {
            id: share
            objectName: "分享"
            anchors { right: parent.right; rightMargin: 6; verticalCenter: name.verticalCenter }
            glyph: "share"
            size: 20
            glyphColor: Theme.secondary
            text: "分享"
        }
    }
}
