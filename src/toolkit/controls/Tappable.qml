// An area that takes taps and darkens while pressed: a card, a row, and the base of every button.
import QtQuick
import QtQuick.Templates as T

T.AbstractButton {
    id: control

    property color color: "transparent"
    property real radius: 0
    property bool stopsGestures: false
    property bool dimsWhenDisabled: true

    focusPolicy: Qt.ClickFocus
    hoverEnabled: false
    opacity: enabled || !dimsWhenDisabled ? 1 : Theme.disabledOpacity
    Accessible.role: checkable ? Accessible.CheckBox : Accessible.Button
    Accessible.name: text || objectName

    background: Rectangle {
        radius: control.radius
        color: control.down ? Qt.tint(control.color, Theme.press) : control.color
    }
}
