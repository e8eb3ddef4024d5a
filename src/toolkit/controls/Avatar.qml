// A person's letter in a tinted circle.
import QtQuick

Rectangle {
    property alias text: letter.text
    property int size: 40

    implicitWidth: size
    implicitHeight: size
    radius: size / 2
    color: Theme.tint

    Label { id: letter; anchors.centerIn: parent; size: Math.max(11, parent.size * 0.45); color: Theme.accent }
}
