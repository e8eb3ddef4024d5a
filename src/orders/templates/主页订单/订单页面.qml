import QtQuick
import QtQuick.Layouts
import Tavo

Item {
    objectName: "订单页面"
    anchors.fill: parent

    Item {
        objectName: "日期日历"
        anchors.fill: parent

        // The white reaches up under the status bar.
        Rectangle {
            y: -Theme.safeTop - radius
            width: parent.width
            height: calendar.height - y
            radius: Theme.sheetRadius
            color: Theme.card
        }
        SwipeCalendar {
            id: calendar
            objectName: "滑动日历"
            width: parent.width
            titleSize: Theme.tabTitle
            actions: [
                IconButton { objectName: "搜索档期"; glyph: "search"; text: "搜索订单" },
                IconButton { objectName: "切换到流表"; glyph: "view_agenda"; size: 22; text: "按日期列出" }
            ]
        }
        DayList { anchors { fill: parent; topMargin: calendar.height } }
        FloatingButton { objectName: "创建档期"; text: "新建订单" }
    }
    Item {
        objectName: "日程流式"
        anchors.fill: parent
        visible: false

        Label { objectName: "流_年月"; x: Theme.margin; height: Theme.barHeight; size: Theme.tabTitle; bold: true }
        Row {
            anchors { right: parent.right; rightMargin: 6 }
            y: 4

            IconButton { objectName: "滚到今天"; glyph: "today"; text: "回到今天" }
            IconButton { objectName: "搜索档期_流下附属"; glyph: "search"; text: "搜索订单" }
            IconButton { objectName: "切换到日历"; glyph: "calendar_view_month"; text: "显示日历" }
        }
        List {
            objectName: "流表"
            anchors { fill: parent; topMargin: Theme.barHeight }
            spacing: 0
            topPadding: 0
            bottomPadding: 74
            emptyGlyph: "event_note"
            emptyText: "还没有订单"
        }
        FloatingButton { objectName: "创建档期_流下附属"; text: "新建订单" }
    }
}
