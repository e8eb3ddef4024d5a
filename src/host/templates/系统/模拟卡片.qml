import QtQuick
import QtQuick.Layouts
import Tavo

Dialog {
    z: 1

    RowLayout {
        Label { objectName: "动作"; Layout.fillWidth: true; size: Theme.pageTitle; bold: true }
        Tag { text: "模拟" }
    }
    Card {
        color: Theme.ground
        padding: Theme.gap
        spacing: 6

        CardTitle { objectName: "标题"; Layout.fillWidth: true; wrapMode: Text.Wrap; maximumLineCount: 2 }
        Label { objectName: "内容"; Layout.fillWidth: true; size: 14; wrapMode: Text.Wrap; maximumLineCount: 4 }
        Picture { objectName: "图片"; Layout.fillWidth: true; Layout.preferredHeight: 150; radius: 8 }
        Caption { objectName: "详情"; Layout.fillWidth: true; size: Theme.tiny; wrapMode: Text.Wrap; maximumLineCount: 3 }
    }
    Caption {
        Layout.fillWidth: true
        Layout.topMargin: -4
        text: "电脑上只作演示，已记录在数据目录的 outbox 中。"
        size: Theme.tiny
        wrapMode: Text.Wrap
    }
    Button { objectName: "确定"; Layout.fillWidth: true; text: "知道了" }
}
