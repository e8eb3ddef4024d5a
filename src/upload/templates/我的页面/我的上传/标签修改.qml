import QtQuick
import QtQuick.Layouts
import Tavo

Page {
    id: page

    title: "业务与标签"
    floating: Item {
        objectName: "内容区"
        anchors { fill: parent; topMargin: heading.y + heading.height }

        Item {
            id: dropDown
            objectName: "业务编辑"
            anchors.fill: parent
            visible: false

            Rectangle { anchors { fill: parent; topMargin: 8; bottomMargin: -page.bottomInset } color: Theme.scrim }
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
            Icon { Layout.leftMargin: Math.min(0, title.contentWidth - title.width); name: dropDown.visible ? "expand_less" : "expand_more" }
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
        EmptyState {
            x: (scroll.width - width) / 2
            y: scroll.height * 0.3
            visible: categories.children.length === 0
            glyph: "local_offer"
            text: "这个业务还没有分类"
        }
    }
    Footer {
        Button { objectName: "添加分类"; Layout.fillWidth: true; glyph: "add"; text: "添加分类" }
    }
}
