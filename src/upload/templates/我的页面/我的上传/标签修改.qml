import QtQuick
import QtQuick.Layouts
import Tavo

Page {
    id: page

    property bool menuOpen: false
    // Set once the categories are in.
    property bool filled: false

    title: "业务与标签"
    floating: Item {
        objectName: "内容区"
        anchors { fill: parent; topMargin: heading.y + heading.height }

        // Under the drop-down of businesses, 业务菜单, which the page puts in here when it first opens.
        Rectangle {
            anchors { fill: parent; topMargin: 8; bottomMargin: -page.bottomInset }
            visible: page.menuOpen
            color: Theme.scrim
        }
    }

    Tappable {
        id: heading
        objectName: "打开顶部业务"
        Layout.fillWidth: true
        Layout.leftMargin: Theme.gutter(page.width)
        Layout.rightMargin: Theme.gutter(page.width)
        implicitHeight: Theme.buttonHeight
        radius: Theme.radius
        text: "切换或管理业务"

        contentItem: RowLayout {
            spacing: 2

            Label { id: title; objectName: "顶部业务标题"; Layout.maximumWidth: heading.width - 140; size: Theme.tabTitle; bold: true }
            // Follows the text of an elided name rather than the end of its width.
            Icon { Layout.leftMargin: Math.min(0, title.contentWidth - title.width); name: page.menuOpen ? "expand_less" : "expand_more" }
            Spacer {}
            Caption { text: heading.text }
        }
    }
    // No layout stands around the rows: it would loop over their wrapping chips.
    Flickable {
        id: scroll
        Layout.fillWidth: true
        Layout.fillHeight: true
        contentHeight: categories.height + Theme.margin
        flickableDirection: Flickable.VerticalFlick
        clip: true

        Column {
            id: categories
            objectName: "当前业务的标签Content"
            x: Theme.gutter(page.width)
            y: 4
            width: page.width - 2 * x
            spacing: Theme.gap
        }
        // A hidden item costs as much to make as a shown one, so this is made only for a business without categories.
        Loader {
            x: (scroll.width - width) / 2
            y: scroll.height * 0.3
            active: page.filled && categories.children.length === 0
            sourceComponent: EmptyState { glyph: "local_offer"; text: "这个业务还没有分类" }
        }
    }
    Footer {
        Button { objectName: "添加分类"; Layout.fillWidth: true; glyph: "add"; text: "添加分类" }
    }
}
