import QtQuick
import Tavo

Item {
    implicitHeight: 233

    Picture { objectName: "原图"; anchors.fill: parent; radius: Theme.radius; glyph: loading.visible ? "" : "broken_image" }
    Spinner { id: loading; objectName: "加载中"; anchors.centerIn: parent; color: Theme.faint }
    // Holds the badge of a video or a panorama.
    Item { objectName: "Mask"; anchors.fill: parent }
    Item {
        objectName: "点赞效果"
        anchors { fill: parent; margins: 6 }

        HeartToggle { objectName: "点赞心"; anchors { right: parent.right; bottom: parent.bottom } }
    }
}
