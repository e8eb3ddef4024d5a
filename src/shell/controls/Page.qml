// The root of an ordinary page: a top bar with the back button, the title and `actions`, then its children in a column.
import QtQuick
import QtQuick.Layouts

BarePage {
    id: control

    default property alias content: column.data
    property alias title: heading.text
    property alias actions: buttons.data
    // Lies over the column: a floating button, for one.
    property alias floating: over.data
    property bool backVisible: true

    Item {
        id: bar
        y: control.topInset
        width: parent.width
        height: Theme.barHeight

        IconButton {
            objectName: "返回按钮"
            x: 4
            anchors.verticalCenter: parent.verticalCenter
            visible: control.backVisible
            glyph: "arrow_back_ios_new"
            size: 20
            text: "返回"
        }
        Label {
            id: heading
            objectName: "页面标题"
            anchors.centerIn: parent
            width: Math.min(implicitWidth, parent.width - 2 * Math.max(52, buttons.width + 12))
            size: Theme.pageTitle
            bold: true
        }
        RowLayout {
            id: buttons
            anchors { right: parent.right; rightMargin: 6; verticalCenter: parent.verticalCenter }
            spacing: 0
        }
    }
    ColumnLayout {
        id: column
        anchors { left: parent.left; right: parent.right; top: bar.bottom; bottom: parent.bottom }
        anchors.bottomMargin: control.bottomInset
        spacing: 0
    }
    Item { id: over; anchors.fill: column }
}
