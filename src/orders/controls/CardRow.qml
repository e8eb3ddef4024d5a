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
    // Only a row that leads somewhere looks pressed, on the control's own background: a form has a dozen rows, and a
    // background of their own, with its colour bound, cost each of them more than its caption.
    down: chevron && pressed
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

    data: [
        Rectangle { width: control.width; height: 1; color: Theme.hairline; visible: control.divided },
        Caption { id: caption; width: 64; height: control.height; size: 14; text: control.text },
        // Made only for a row that leads somewhere.
        Loader {
            anchors { right: parent.right; verticalCenter: parent.verticalCenter }
            active: control.chevron
            sourceComponent: Icon { name: "chevron_right"; size: 22; color: Theme.faint }
        }
    ]
    leftPadding: 64
    contentItem: RowLayout { id: row; spacing: 8 }
}
