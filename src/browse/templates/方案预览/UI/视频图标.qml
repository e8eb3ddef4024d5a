import QtQuick
import Tavo

IconTile {
    objectName: "视频图标"
    anchors.centerIn: parent
    size: 60
    radius: 30
    glyph: "play_arrow"
    glyphColor: Theme.card
    color: Qt.alpha(Theme.ink, 0.7)
    border { width: 1.5; color: Theme.card }
}
