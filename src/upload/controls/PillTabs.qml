// A few `PillTab`s of one width on a grey track. A white pill slides under the one that is on.
import QtQuick
import QtQuick.Layouts

Rectangle {
    default property alias tabs: row.data
    readonly property int current: Math.max(0, Array.from(row.children).findIndex(tab => tab.checked))
    property real position: current

    implicitHeight: 40
    radius: height / 2
    color: Theme.well

    Behavior on position { NumberAnimation { duration: 280; easing.type: Easing.OutQuad } }

    Rectangle {
        objectName: "滑动条"
        x: row.x + parent.position * width
        y: 3
        width: row.width / Math.max(1, row.children.length)
        height: parent.height - 6
        radius: height / 2
        color: Theme.card
    }
    RowLayout {
        id: row
        anchors { fill: parent; leftMargin: 3; rightMargin: 3 }
        spacing: 0
    }
}
