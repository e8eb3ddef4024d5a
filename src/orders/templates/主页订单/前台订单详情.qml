import QtQuick
import QtQuick.Layouts
import Tavo

Page {
    component Block: Tappable {
        Layout.fillWidth: true
        Layout.margins: Theme.margin
        Layout.topMargin: 4
        Layout.bottomMargin: 8
        implicitHeight: Math.max(80, implicitContentHeight + 28)
        leftPadding: Theme.margin
        rightPadding: 8
        radius: Theme.radius
        color: Theme.card
    }

    objectName: "前台订单详情"
    title: "客户喜欢"

    Block {
        objectName: "有订单"
        text: "订单详情"

        contentItem: RowLayout {
            spacing: 4

            Column {
                Layout.fillWidth: true
                spacing: 3

                CardTitle { objectName: "日期" }
                Label { objectName: "人名"; width: parent.width; visible: text.trim() }
                Caption { objectName: "酒店"; width: parent.width; visible: text }
            }
            StageTag { objectName: "小标签"; Layout.rightMargin: more.visible ? 0 : 8 }
            IconButton { id: more; objectName: "更多菜单"; glyph: "more_vert"; size: 20; text: "更多" }
        }
    }
    Block {
        objectName: "无订单_创建btn"
        text: "创建/关联订单"

        contentItem: RowLayout {
            spacing: Theme.gap

            IconTile { glyph: "add"; size: 40 }
            Column {
                Layout.fillWidth: true
                spacing: 2

                CardTitle { text: "创建/关联订单" }
                Caption { width: parent.width; text: "关联后即可把喜欢的内容分享给客户" }
            }
            Icon { name: "chevron_right"; size: 22; color: Theme.faint }
        }
    }
    VisitView { objectName: "喜欢的图" }
    Footer {
        Button { objectName: "分享"; Layout.fillWidth: true; Layout.preferredWidth: 1; kind: "tint"; glyph: "share"; text: "分享" }
        Button { objectName: "结束or继续_浏览"; Layout.fillWidth: true; Layout.preferredWidth: 1 }
    }
}
