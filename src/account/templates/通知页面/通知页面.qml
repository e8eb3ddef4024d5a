import QtQuick
import QtQuick.Layouts
import Tavo

ColumnLayout {
    anchors.fill: parent
    spacing: 0

    RowLayout {
        Layout.leftMargin: Theme.gutter(Theme.canvasWidth)
        Layout.rightMargin: Layout.leftMargin - 8

        Label { objectName: "页面标题"; Layout.fillWidth: true; Layout.preferredHeight: Theme.barHeight; size: Theme.tabTitle; bold: true }
        Button { objectName: "全部已读"; kind: "link"; size: 14; glyph: "done_all"; text: "全部已读" }
    }
    Row {
        objectName: "分页"
        Layout.leftMargin: Theme.gutter(Theme.canvasWidth) - 12
        Layout.bottomMargin: 4

        Tab { objectName: "未读"; text: "未读" }
        Tab { objectName: "全部"; text: "全部" }
    }
    Pager {
        objectName: "手势滑动组件"

        List { objectName: "未读列表"; spacing: 10; emptyGlyph: "mark_email_read"; emptyText: "没有未读通知" }
        List { objectName: "全部列表"; spacing: 10; emptyGlyph: "notifications_none"; emptyText: "还没有通知\n同事的新订单、账单和人员变动会出现在这里" }
    }
}
