import QtQuick
import Tavo

BarePage {
    color: "#141110"
    clip: true

    component Mask: Rectangle { color: "#B3141110" }

    Item {
        objectName: "内容区"
        anchors.fill: parent

        Item {
            id: frame
            objectName: "裁剪框"
            x: Math.round((parent.width - width) / 2)
            // Lower only where the window is too short for it.
            y: Math.round(parent.height - Math.min(440, parent.height / 2 + 18) - height / 2)

            Picture {
                property rect place

                objectName: "图片"
                x: place.x
                y: place.y
                width: place.width
                height: place.height
            }
        }
        Mask { objectName: "顶"; anchors { left: parent.left; right: parent.right; top: parent.top; bottom: frame.top } }
        Mask { objectName: "底"; anchors { left: parent.left; right: parent.right; top: frame.bottom; bottom: parent.bottom } }
        Mask { objectName: "左"; anchors { left: parent.left; right: frame.left; top: frame.top; bottom: frame.bottom } }
        Mask { objectName: "右"; anchors { left: frame.right; right: parent.right; top: frame.top; bottom: frame.bottom } }
        Rectangle { anchors.fill: frame; color: "transparent"; border.color: Theme.card }
        Caption {
            anchors { horizontalCenter: parent.horizontalCenter; bottom: parent.bottom; bottomMargin: Theme.safeBottom + 96 }
            text: "拖动调整位置，双指缩放"
            color: Theme.faint
        }
    }
    IconButton {
        id: back
        objectName: "返回按钮"
        x: 4
        y: Theme.safeTop + 4
        glyph: "arrow_back_ios_new"
        glyphColor: Theme.card
        size: 20
        text: "返回"
    }
    Label {
        anchors { horizontalCenter: parent.horizontalCenter; verticalCenter: back.verticalCenter }
        text: "裁剪图片"
        size: Theme.pageTitle
        bold: true
        color: Theme.card
    }
    Button {
        objectName: "确定"
        anchors { horizontalCenter: parent.horizontalCenter; bottom: parent.bottom; bottomMargin: Theme.safeBottom + 32 }
        width: Math.min(parent.width - 2 * Theme.margin, 370)
        text: "确定"
    }
}
