// A round button with an icon alone. Its `text` is its accessible name.
import QtQuick

Tappable {
    id: control

    property alias glyph: icon.name
    property alias glyphColor: icon.color
    property alias size: icon.size

    implicitWidth: Theme.touch
    implicitHeight: Theme.touch
    radius: height / 2
    stopsGestures: true

    Icon { id: icon; anchors.centerIn: parent }
}
