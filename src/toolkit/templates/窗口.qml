import QtQuick
import Tavo

Item {
    readonly property QtObject theme: Theme
    readonly property QtObject glyphs: Glyphs

    anchors.fill: parent
    onWidthChanged: Theme.canvasWidth = width

    Item { objectName: "画布"; width: parent.width; height: parent.height }
    Item { objectName: "系统层"; anchors.fill: parent }
    Item { objectName: "回收站"; visible: false }
}
