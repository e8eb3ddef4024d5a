// A panel as high as the screen that slides in from the left or the right. Its children stand in a column.
import QtQuick
import QtQuick.Layouts

Panel {
    id: control

    default property alias content: column.data
    property bool fromRight: false
    property alias spacing: column.spacing
    property alias color: body.color

    exit: Qt.point(fromRight ? 1 : -1, 0)

    Rectangle {
        id: body
        objectName: "面板"
        x: control.fromRight ? parent.width - width * control.progress : width * (control.progress - 1)
        width: Math.min(parent.width * 0.84, 420)
        height: parent.height
        color: Theme.card

        Blocker { stopsGestures: false }
        ColumnLayout {
            id: column
            anchors { fill: parent; topMargin: Theme.safeTop; bottomMargin: Theme.safeBottom }
            spacing: 0
        }
    }
}
