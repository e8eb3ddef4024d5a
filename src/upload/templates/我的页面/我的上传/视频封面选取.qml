import QtQuick
import QtQuick.Layouts
import Tavo

Page {
    id: page

    property bool ready: false

    objectName: "视频封面选取"
    title: "选择视频封面"

    Rectangle {
        Layout.fillWidth: true
        Layout.fillHeight: true
        Layout.margins: Theme.margin
        Layout.topMargin: 4
        radius: Theme.radius
        color: Theme.ink

        Picture {
            id: display
            objectName: "视频显示"
            anchors { fill: parent; topMargin: parent.radius; bottomMargin: parent.radius }
            fit: true
            glyph: ""
            placeholder: "transparent"
        }
        Spinner { anchors.centerIn: parent; visible: display.empty; color: Theme.card }
    }
    Card {
        Layout.leftMargin: Theme.margin
        Layout.rightMargin: Theme.margin

        RowLayout {
            Caption { Layout.fillWidth: true; text: "拖动选择一帧" }
            Label { objectName: "帧数时间文字"; text: "00:00:000 / 00:00:000"; size: Theme.small; bold: true }
        }
        Slider {
            id: slider
            objectName: "进度条"
            implicitHeight: 60
            enabled: page.ready
            Accessible.name: "封面位置"

            background: Rectangle {
                y: 4
                height: 52
                color: Theme.well

                Row {
                    property Component delegate: Picture { width: slider.width / 10; height: 52 }

                    objectName: "缩略图10张"
                }
            }
            handle: Rectangle {
                x: slider.position * (slider.width - width)
                width: 36
                height: slider.height
                visible: page.ready
                radius: 8
                color: Qt.alpha(Theme.card, slider.pressed ? 0.4 : 0.2)
                border { width: 3; color: Theme.accent }
            }
        }
    }
    Footer {
        Button { objectName: "取消"; Layout.fillWidth: true; Layout.preferredWidth: 100; kind: "plain"; text: "取消" }
        Button { objectName: "完成"; Layout.fillWidth: true; Layout.preferredWidth: 170; enabled: !display.empty; text: "完成" }
    }
}
