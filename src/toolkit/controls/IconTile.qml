// An accent icon on a tinted, rounded square.
import QtQuick

Rectangle {
    property alias glyph: icon.name
    property alias glyphColor: icon.color
    property int size: 36

    implicitWidth: size
    implicitHeight: size
    radius: size * 0.29
    color: Theme.tint

    Icon { id: icon; anchors.centerIn: parent; size: parent.size * 0.55; color: Theme.accent }
}
