import QtQuick
import QtQuick.Layouts
import Tavo

Page {
    title: "关联订单"
    floating: FloatingButton { objectName: "创建档期"; text: "新建订单" }

    Rectangle {
        Layout.fillWidth: true
        implicitHeight: calendar.height
        radius: Theme.sheetRadius
        color: Theme.card

        SwipeCalendar { id: calendar; objectName: "滑动日历"; width: parent.width }
    }
    DayList {}
}
