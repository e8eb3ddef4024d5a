// A word on a pale pill of its own colour.
import QtQuick

Rectangle {
    property alias text: label.text
    property color tone: Theme.accent

    implicitWidth: label.implicitWidth + 16
    implicitHeight: 22
    radius: 11
    color: Qt.alpha(tone, 0.13)

    Label { id: label; anchors.centerIn: parent; size: 11; color: parent.tone }
}
