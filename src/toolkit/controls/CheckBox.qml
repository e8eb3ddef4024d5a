// A round tick with a text beside it.
import QtQuick

Tappable {
    id: control

    property alias size: label.size

    implicitWidth: text ? label.x + label.implicitWidth : Theme.touch
    implicitHeight: Theme.touch
    checkable: true
    stopsGestures: true
    background: null

    Icon {
        x: control.text ? 0 : (parent.width - width) / 2
        anchors.verticalCenter: parent.verticalCenter
        name: control.checked ? "check_circle" : "radio_button_unchecked"
        size: 20
        color: control.checked ? Theme.accent : Theme.faint
        scale: control.down ? 0.85 : 1
    }
    Caption { id: label; x: 26; width: parent.width - x; height: parent.height; text: control.text }
}
