// Covers a page's content while the server is asked. Put into `floating`, it leaves the back button free.
import QtQuick

Rectangle {
    anchors.fill: parent
    visible: false
    color: Qt.alpha(Theme.card, 0.75)

    Blocker { stopsGestures: false }
    Spinner { anchors { centerIn: parent; verticalCenterOffset: -40 } }
}
