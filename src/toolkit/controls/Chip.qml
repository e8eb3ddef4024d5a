// A small pill that is on or off.
import QtQuick

Tappable {
    id: control

    implicitWidth: Math.min(label.implicitWidth + 28, 240)
    implicitHeight: 34
    radius: height / 2
    checkable: true
    color: checked ? Theme.accent : Theme.well

    Label {
        id: label
        anchors { fill: parent; leftMargin: 12; rightMargin: 12 }
        horizontalAlignment: Text.AlignHCenter
        text: control.text
        size: Theme.small
        bold: control.checked
        color: control.checked ? Theme.card : Theme.ink
    }
}
