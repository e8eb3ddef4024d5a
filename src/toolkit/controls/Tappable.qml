// An area that takes taps and darkens while pressed: a card, a row, and the base of every button.
import QtQuick
import QtQuick.Templates as T

T.AbstractButton {
    id: control

    property color color: "transparent"
    property real radius: 0
    property bool stopsGestures: false
    property bool dimsWhenDisabled: true
    // For light content on a strong colour, which could not be read if both were dimmed.
    property bool dimsBackgroundOnly: false
    readonly property real dimming: enabled || !dimsWhenDisabled ? 1 : Theme.disabledOpacity

    focusPolicy: Qt.ClickFocus
    hoverEnabled: false
    opacity: dimsBackgroundOnly ? 1 : dimming
    Accessible.role: checkable ? Accessible.CheckBox : Accessible.Button
    Accessible.name: text || objectName

    background: Rectangle {
        radius: control.radius
        opacity: control.dimsBackgroundOnly ? control.dimming : 1
        color: control.down ? Qt.tint(control.color, Theme.press) : control.color
    }
}
