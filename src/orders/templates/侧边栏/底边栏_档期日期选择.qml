import QtQuick
import QtQuick.Layouts
import Tavo

Sheet {
    padding: 0
    spacing: 4

    SwipeCalendar { objectName: "日历" }
    RowLayout {
        Layout.leftMargin: Theme.margin
        Layout.rightMargin: Theme.margin
        spacing: Theme.gap

        Button { objectName: "设置为未定"; Layout.fillWidth: true; kind: "plain"; text: "设置为未定" }
        Button { objectName: "确认日期"; Layout.fillWidth: true; text: "确认日期" }
    }
}
