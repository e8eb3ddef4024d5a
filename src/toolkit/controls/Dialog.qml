// A card in the middle of the screen whose children stand in a column.
import QtQuick
import QtQuick.Layouts

Panel {
    id: control

    default property alias content: column.data
    property alias spacing: column.spacing

    Rectangle {
        objectName: "面板"
        anchors.centerIn: parent
        width: Math.min(parent.width - 64, 360)
        height: column.height + 44
        radius: Theme.sheetRadius
        color: Theme.card
        opacity: control.progress
        scale: 0.94 + 0.06 * control.progress

        Blocker {}
        ColumnLayout {
            id: column
            x: 22
            y: 24
            width: parent.width - 2 * x
            height: Math.min(implicitHeight, control.height - 140)
            spacing: Theme.margin
        }
    }
}
