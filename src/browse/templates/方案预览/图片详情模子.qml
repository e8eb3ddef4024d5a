import QtQuick
import Tavo

Item {
    id: page

    property bool loading: true
    property real zoom: 1
    property real offsetX: 0
    property real offsetY: 0

    clip: true

    Picture {
        objectName: "图片"
        x: page.offsetX
        y: page.offsetY
        width: parent.width
        height: parent.height
        scale: page.zoom
        fit: true
        placeholder: "transparent"
        glyph: page.loading ? "" : "broken_image"
    }
    Spinner { anchors.centerIn: parent; visible: page.loading; color: Theme.card }
}
