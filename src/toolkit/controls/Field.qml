// One line of input on a filled box, with perhaps an icon before it. `bare` drops the box, for use within a row.
import QtQuick
import QtQuick.Layouts
import QtQuick.Templates as T

T.TextField {
    id: control

    property string glyph
    property bool bare: false
    property color fill: Theme.ground
    property real radius: 12

    Layout.fillWidth: true
    implicitWidth: 120
    implicitHeight: Theme.buttonHeight
    leftPadding: bare ? 0 : glyph ? 42 : 14
    rightPadding: bare ? 0 : 14
    verticalAlignment: TextInput.AlignVCenter
    // At rest a long text shows its beginning.
    autoScroll: activeFocus
    font.family: Theme.family
    font.pixelSize: Theme.body
    color: Theme.ink
    passwordCharacter: "•"
    selectionColor: Theme.accent
    selectedTextColor: Theme.card
    opacity: enabled ? 1 : 0.55
    Accessible.name: placeholderText || objectName

    background: Rectangle {
        visible: !control.bare
        radius: control.radius
        color: control.fill
        border.width: control.activeFocus && !control.readOnly ? 1 : 0
        border.color: Theme.accent

        // Made only for a field that has an icon: most have none, and each would cost as much as a label.
        Loader {
            x: 13
            anchors.verticalCenter: parent.verticalCenter
            active: control.glyph !== ""
            sourceComponent: Icon { name: control.glyph; size: 19; color: Theme.secondary }
        }
    }

    Label {
        anchors { fill: parent; leftMargin: control.leftPadding; rightMargin: control.rightPadding }
        horizontalAlignment: control.horizontalAlignment
        visible: !control.length && !control.preeditText
        text: control.placeholderText
        size: control.font.pixelSize
        color: Theme.faint
    }
}
