// A bottom sheet whose children stand in a column, under an optional title with "取消" and further buttons.
import QtQuick
import QtQuick.Layouts

Panel {
    id: control

    default property alias content: column.data
    property string title
    property alias actions: buttons.data
    property alias spacing: column.spacing
    property alias color: body.color
    property real padding: Theme.margin
    property real bottomPadding: Math.max(Theme.safeBottom, Theme.margin)

    exit: Qt.point(0, 1)

    Item {
        objectName: "面板"
        x: (parent.width - width) / 2
        y: parent.height - height * control.progress
        width: Math.min(parent.width, 560)
        height: column.y + column.height + control.bottomPadding

        Rectangle {
            id: body
            anchors { fill: parent; bottomMargin: -radius }
            radius: Theme.sheetRadius
            color: Theme.card

            Blocker { stopsGestures: false }
        }
        Item {
            width: parent.width
            height: 56
            visible: control.title

            Button {
                objectName: "取消"
                x: 8
                anchors.verticalCenter: parent.verticalCenter
                visible: control.dismissible
                kind: "quiet"
                text: "取消"
                onClicked: control.dismissed()
            }
            CardTitle { anchors.centerIn: parent; width: Math.min(implicitWidth, parent.width - 200); text: control.title }
            Row { id: buttons; anchors { right: parent.right; rightMargin: 8; verticalCenter: parent.verticalCenter } }
        }
        ColumnLayout {
            id: column
            x: control.padding
            y: control.title ? 56 : Math.max(control.padding, 8)
            width: parent.width - 2 * x
            height: Math.min(implicitHeight, control.height * 0.9 - y - control.bottomPadding)
            spacing: Theme.gap
        }
    }
}
