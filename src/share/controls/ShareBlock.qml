// The card of one block of a composed share: its heading and buttons, then its children.
import QtQuick
import QtQuick.Layouts

Card {
    property alias title: heading.text
    property alias glyph: icon.name
    property alias hint: mark.text

    width: parent.width
    spacing: 4

    RowLayout {
        Layout.topMargin: -10
        Layout.rightMargin: -10
        spacing: 0

        Icon { id: icon; size: 20; color: Theme.accent }
        CardTitle { id: heading; Layout.leftMargin: 8; size: Theme.body }
        Tag { id: mark; objectName: "错误提示"; Layout.leftMargin: 8 }
        Spacer {}
        IconButton { objectName: "向上"; text: "上移"; glyph: "arrow_upward"; size: 20; glyphColor: Theme.secondary }
        IconButton { objectName: "向下"; text: "下移"; glyph: "arrow_downward"; size: 20; glyphColor: Theme.secondary }
        IconButton { objectName: "删除组合"; text: "删除"; glyph: "delete_outline"; size: 20; glyphColor: Theme.secondary }
    }
}
