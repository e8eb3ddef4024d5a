// What a list shows while it has nothing to show.
import QtQuick

Column {
    property alias glyph: tile.glyph
    property alias text: label.text

    width: 260
    spacing: Theme.gap

    IconTile { id: tile; anchors.horizontalCenter: parent.horizontalCenter; size: 64; radius: 32; glyph: "inbox" }
    Caption { id: label; width: parent.width; size: 14; horizontalAlignment: Text.AlignHCenter; wrapMode: Text.Wrap }
}
