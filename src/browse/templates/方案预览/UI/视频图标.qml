import QtQuick
import Tavo

IconTile {
    objectName: "视频图标"
    anchors.centerIn: parent
    size: 60
    radius: 30
    glyph: "play_arrow"
    glyphColor: Theme.card
    color: Theme.scrim
    border { width: 1.5; color: Theme.card }
}
