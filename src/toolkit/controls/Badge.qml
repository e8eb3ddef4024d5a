// A count in a small coloured circle.
import QtQuick

Rectangle {
    property alias text: label.text
    property alias textColor: label.color

    implicitWidth: Math.max(16, label.implicitWidth + 8)
    implicitHeight: 16
    radius: 8
    color: Theme.accent

    Label { id: label; anchors.centerIn: parent; size: 10; bold: true; color: Theme.card }
}
