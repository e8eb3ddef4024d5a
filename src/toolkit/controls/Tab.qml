// One of a row of tabs; the chosen one is bold and underlined.
import QtQuick

Tappable {
    id: control

    property int badge: 0

    // A long name elides rather than crowding out its neighbours.
    implicitWidth: Math.min(label.implicitWidth, 220) + 24
    implicitHeight: Theme.touch
    radius: 8
    checkable: true
    autoExclusive: true
    stopsGestures: true
    Accessible.role: Accessible.PageTab

    Label {
        id: label
        anchors.centerIn: parent
        width: Math.min(implicitWidth, control.width)
        text: control.text
        bold: control.checked
        color: control.checked ? Theme.ink : Theme.secondary
    }
    Rectangle {
        anchors { horizontalCenter: parent.horizontalCenter; bottom: parent.bottom; bottomMargin: 3 }
        width: 22
        height: 3
        radius: 1.5
        color: Theme.accent
        visible: control.checked
    }
    // Made only once there is a count to show.
    Loader {
        x: label.x + label.width - 2
        y: 3
        active: control.badge > 0
        sourceComponent: Badge { text: control.badge }
    }
}
