import QtQuick
import Tavo

Page {
    title: "帧率"

    floating: Rectangle {
        anchors.fill: parent
        color: Theme.ink

        // A phone's canvas is too narrow for the label's usual place.
        Label { objectName: "FPS"; x: Math.min(550, parent.width - 220); y: 10; size: 50; color: "#00FF00" }
    }
}
