// A row of a form card: its caption, then its children.
import QtQuick
import QtQuick.Layouts
import Tavo.Native

CardRowItem {
    id: control

    default property alias content: row.data

    Layout.fillWidth: true
    implicitHeight: 52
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

    leftPadding: 64
    contentItem: RowLayout { id: row; spacing: 8 }
}
