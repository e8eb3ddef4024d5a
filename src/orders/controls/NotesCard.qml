// A schedule's notes, each on a card with its title, and the button that adds one. It comes last in its `Scroll`.
import QtQuick
import QtQuick.Layouts

ColumnLayout {
    required property Flickable scroller

    function scrollToEnd() {
        scroller.contentY = Math.max(0, scroller.contentHeight - scroller.height)
    }

    objectName: "备注卡片版"
    Layout.fillWidth: true
    spacing: Theme.gap

    ColumnLayout {
        property Component 预制体新备注: Card {
            objectName: "新备注"
            verticalPadding: 2
            spacing: 0

            RowLayout {
                objectName: "名称"

                Field { objectName: "内容"; bare: true; font.bold: true; placeholderText: "备注标题" }
                IconButton {
                    objectName: "删除"
                    Layout.rightMargin: -10
                    glyph: "delete_outline"
                    glyphColor: Theme.secondary
                    size: 20
                    text: "删除备注"
                }
            }
            ColumnLayout {
                objectName: "备注内容"
                Layout.bottomMargin: 14

                TextArea { objectName: "内容"; placeholderText: "记下客户的想法和要求" }
            }
        }

        objectName: "备注列表"
        spacing: Theme.gap
    }
    Button { objectName: "添加新备注"; Layout.fillWidth: true; kind: "tint"; glyph: "add"; size: Theme.body; text: "添加备注" }
}
