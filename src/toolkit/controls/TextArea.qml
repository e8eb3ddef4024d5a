// Several lines of input; it grows with its text.
import QtQuick
import QtQuick.Layouts
import QtQuick.Templates as T

T.TextArea {
    id: control

    property bool bare: false
    property real minimumHeight: 96

    Layout.fillWidth: true
    implicitWidth: 120
    implicitHeight: Math.max(minimumHeight, contentHeight + topPadding + bottomPadding)
    padding: bare ? 0 : 12
    wrapMode: TextEdit.Wrap
    textFormat: TextEdit.PlainText
    font.family: Theme.family
    font.pixelSize: Theme.body
    color: Theme.ink
    selectionColor: Theme.accent
    selectedTextColor: Theme.card
    Accessible.name: placeholderText || objectName

    background: Rectangle {
        visible: !control.bare
        radius: 12
        color: Theme.ground
        border.width: control.activeFocus && !control.readOnly ? 1 : 0
        border.color: Theme.accent
    }

    // Only a tap starts the editing, so that a drag from here scrolls the list and raises no keyboard.
    MouseArea {
        anchors.fill: parent
        acceptedButtons: control.activeFocus ? Qt.NoButton : Qt.LeftButton
        cursorShape: Qt.IBeamCursor
        onClicked: mouse => {
            control.cursorPosition = control.positionAt(mouse.x, mouse.y)
            control.forceActiveFocus()
        }

        Label {
            x: control.leftPadding
            y: control.topPadding
            width: control.width - control.leftPadding - control.rightPadding
            visible: !control.length && !control.preeditText
            text: control.placeholderText
            color: Theme.faint
            wrapMode: Text.Wrap
        }
    }
}
