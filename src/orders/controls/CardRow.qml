// A row of a form card: its caption, then its children.
import QtQuick
import QtQuick.Layouts

Tappable {
    id: control

    default property alias content: row.data
    property alias captionName: caption.objectName
    property bool divided: true
    // Whether a tap on the row leads somewhere.
    property bool chevron: false

    Layout.fillWidth: true
    implicitHeight: 52
    focusPolicy: chevron ? Qt.ClickFocus : Qt.NoFocus
    // A row that leads nowhere hands a tap on its caption to its first input.
    onClicked: {
        if (chevron)
            return
        for (let i = 0; i < row.children.length; ++i) {
            const input = row.children[i]
            if (input.visible && input.cursorPosition !== undefined)
                return input.forceActiveFocus(Qt.MouseFocusReason)
        }
    }

    background: Rectangle {
        color: control.down && control.chevron ? Theme.press : "transparent"

        Divider { width: parent.width; visible: control.divided }
        Caption { id: caption; width: 64; height: parent.height; size: 14; text: control.text }
        // Made only for a row that leads somewhere.
        Loader {
            anchors { right: parent.right; verticalCenter: parent.verticalCenter }
            active: control.chevron
            sourceComponent: Icon { name: "chevron_right"; size: 22; color: Theme.faint }
        }
    }
    leftPadding: 64
    contentItem: RowLayout { id: row; spacing: 8 }
}
