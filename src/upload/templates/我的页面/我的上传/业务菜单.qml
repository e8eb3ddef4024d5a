import QtQuick
import QtQuick.Layouts
import Tavo

// The tag editor's drop-down of businesses, over its scrim. The page makes it the first time that it opens.
Item {
    objectName: "业务编辑"
    anchors.fill: parent

    Blocker { objectName: "收起业务" }
    Rectangle { width: parent.width; height: Theme.sheetRadius; color: Theme.ground }
    Rectangle {
        width: parent.width
        height: menu.height + Theme.gap + Theme.margin
        radius: Theme.sheetRadius
        color: Theme.ground

        Blocker {}
        ColumnLayout {
            id: menu
            x: Theme.gutter(parent.width)
            y: Theme.gap
            width: parent.width - 2 * x
            spacing: Theme.gap

            ColumnLayout { objectName: "业务Content"; spacing: 8 }
            Button { objectName: "添加业务"; Layout.fillWidth: true; kind: "tint"; glyph: "add"; text: "添加业务" }
        }
    }
}
