import QtQuick
import QtQuick.Layouts
import Tavo

ShareBlock {
    title: "图集"
    glyph: "collections"
    hint: "请添加图片"

    Grid {
        id: grid

        readonly property real side: (width - spacing * (columns - 1)) / columns
        property Component 内容模板: PickedPicture {
            objectName: "raw"
            width: grid.side
            height: grid.side

            IconButton {
                objectName: "删除"
                anchors { right: parent.right; top: parent.top; margins: -6 }
                text: "移除图片"
                glyph: "close"
                glyphColor: Theme.card
                size: 14
                background: Item {
                    Rectangle { anchors.centerIn: parent; width: 22; height: 22; radius: 11; color: Theme.scrim }
                }
            }
        }

        objectName: "图集"
        Layout.fillWidth: true
        Layout.preferredWidth: 1
        columns: Theme.tablet ? 5 : 3
        spacing: 8

        IconButton {
            objectName: "添加"
            width: grid.side
            height: grid.side
            radius: 10
            color: Theme.ground
            text: "添加图片"
            glyph: "add"
            size: 30
            glyphColor: Theme.faint
        }
    }
}
