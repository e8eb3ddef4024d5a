import QtQuick
import Tavo

BarePage {
    objectName: "全景图放大"
    color: "black"

    Panorama { objectName: "全景操作员"; anchors.fill: parent }
    GlassButton { objectName: "返回按钮"; x: 8; y: Theme.safeTop + 4; glyph: "arrow_back_ios_new"; size: 17; text: "返回" }
    Rectangle {
        id: stepper
        anchors { horizontalCenter: parent.horizontalCenter; bottom: parent.bottom; bottomMargin: Theme.safeBottom + 24 }
        width: steps.width
        height: Theme.touch
        radius: height / 2
        color: Theme.scrim

        Blocker {}
        Row {
            id: steps

            IconButton { objectName: "上一张"; glyph: "chevron_left"; glyphColor: Theme.card; text: "上一张" }
            Label { objectName: "页码"; width: 56; height: Theme.touch; horizontalAlignment: Text.AlignHCenter; color: Theme.card }
            IconButton { objectName: "下一张"; glyph: "chevron_right"; glyphColor: Theme.card; text: "下一张" }
        }
    }
    HeartToggle {
        objectName: "点赞心"
        anchors { right: parent.right; rightMargin: Theme.gap; verticalCenter: stepper.verticalCenter }
        width: 52
        height: 52
        size: 24
    }
}
