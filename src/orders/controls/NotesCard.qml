// A schedule's notes, each on a card with its title, and the button that adds one. It comes last in its `Scroll`.
// Its parts are placed by hand or stand in a plain column: the card opens with every new order and every edit of the
// notes, and layouts nested in layouts cost more than the notes themselves.
import QtQuick
import QtQuick.Layouts

Item {
    required property Flickable scroller

    function scrollToEnd() {
        scroller.contentY = Math.max(0, scroller.contentHeight - scroller.height)
    }

    objectName: "备注卡片版"
    Layout.fillWidth: true
    implicitHeight: add.y + add.height

    Column {
        id: notes

        property Component 预制体新备注: Card {
            objectName: "新备注"
            width: parent ? parent.width : 0
            verticalPadding: 2
            spacing: 0

            Item {
                objectName: "名称"
                Layout.fillWidth: true
                implicitHeight: Math.max(title.implicitHeight, remove.implicitHeight)

                // The button's touch area reaches 10 beyond the card's content, and 5 lie between it and the field.
                BareField {
                    id: title
                    objectName: "内容"
                    width: parent.width - remove.width + 10 - 5
                    font.bold: true
                    placeholderText: "备注标题"
                }
                IconButton {
                    id: remove
                    objectName: "删除"
                    x: parent.width - width + 10
                    y: (parent.height - height) / 2
                    glyph: "delete_outline"
                    glyphColor: Theme.secondary
                    size: 20
                    text: "删除备注"
                }
            }
            Item {
                objectName: "备注内容"
                Layout.fillWidth: true
                Layout.bottomMargin: 14
                implicitHeight: text.implicitHeight

                TextArea { id: text; objectName: "内容"; width: parent.width; placeholderText: "记下客户的想法和要求" }
            }
        }

        objectName: "备注列表"
        width: parent.width
        spacing: Theme.gap
    }
    Button { id: add; objectName: "添加新备注"; y: notes.height + Theme.gap; width: parent.width; kind: "tint"; glyph: "add"; size: Theme.body; text: "添加备注" }
}
