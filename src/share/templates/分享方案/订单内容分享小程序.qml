import QtQuick
import QtQuick.Layouts
import Tavo

Page {
    title: "分享给客户"
    actions: Button {
        property bool busy: false

        objectName: "去分享"
        Layout.rightMargin: 10
        compact: true
        text: busy ? "分享中..." : "去分享"
    }

    component AddButton: Button {
        Layout.fillWidth: true
        Layout.preferredWidth: 1
        kind: "tint"
        size: Theme.body
    }

    Scroll {
        objectName: "滚动条"

        Card {
            spacing: 0
            verticalPadding: 10

            Caption { text: "标题"; size: Theme.tiny }
            Field { objectName: "标题"; implicitHeight: 36; bare: true; font.bold: true; placeholderText: "分享标题" }
        }
        Column { objectName: "组合列表"; Layout.fillWidth: true; Layout.preferredWidth: 1; spacing: Theme.gap }
        EmptyState {
            objectName: "空提示"
            Layout.alignment: Qt.AlignHCenter
            Layout.preferredWidth: 260
            Layout.topMargin: 110
            glyph: "auto_stories"
            text: "用文字、图文和图集，\n为客户做一页专属的分享"
        }
    }
    Footer {
        objectName: "三个组件"
        visible: !Qt.inputMethod.visible

        AddButton { objectName: "添加文字"; glyph: "notes"; text: "文字" }
        AddButton { objectName: "添加图文"; glyph: "image"; text: "图文" }
        AddButton { objectName: "添加图集"; glyph: "collections"; text: "图集" }
    }
}
