// What a dark viewer shows in place of something that it cannot load.
import QtQuick

Column {
    property alias glyph: icon.name
    property alias text: label.text

    anchors.centerIn: parent
    spacing: Theme.gap

    Icon { id: icon; anchors.horizontalCenter: parent.horizontalCenter; size: 48; color: Theme.secondary }
    Label { id: label; size: 14; color: Theme.faint }
}
