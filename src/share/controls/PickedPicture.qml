// The picture of an item picked from a schedule, marked if it stands for a video or a panorama. A mark is made only
// for a picture that shows it: most pictures have none.
import QtQuick

Picture {
    id: control

    property string kind
    property string panoramaName: "全景"

    radius: 10

    Loader {
        anchors.centerIn: parent
        active: control.kind === "视频"
        sourceComponent: Rectangle {
            objectName: "视频"
            width: 36
            height: 36
            radius: 18
            color: Theme.scrim

            Icon { anchors.centerIn: parent; name: "play_arrow"; color: Theme.card }
        }
    }
    Loader {
        anchors { left: parent.left; bottom: parent.bottom; margins: 6 }
        active: control.kind === "全景图"
        sourceComponent: Rectangle {
            width: name.x + name.width + 8
            height: 22
            objectName: "全景图"
            radius: 11
            color: Theme.scrim

            Icon { x: 6; anchors.verticalCenter: parent.verticalCenter; name: "360"; size: 14; color: Theme.card }
            Label {
                id: name
                x: 23
                width: Math.min(implicitWidth, control.width - 43)
                height: parent.height
                text: control.panoramaName
                size: 11
                color: Theme.card
            }
        }
    }
}
