import QtQuick
import Tavo

Item {
    implicitHeight: width * 0.75

    Tappable {
        objectName: "点击查看大图"
        anchors.fill: parent
        text: "查看大图"
        opacity: down ? 0.8 : 1

        PickedPicture { objectName: "photo"; anchors.fill: parent; radius: Theme.radius }
    }
}
