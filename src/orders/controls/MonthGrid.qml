// The frame of a calendar; `Calendar` puts the cells in.
import QtQuick

Item {
    id: control

    property color 当月: Theme.ink
    property color 非当月: Qt.alpha(Theme.faint, 0.7)
    property string 当日显示文字: "今"
    property bool showsDays: true

    // The days come from the template "主页订单/日历日期格".
    Item {
        objectName: "日期格"
        anchors.fill: parent
        visible: control.showsDays
    }
    Item {
        property Component delegate: CalendarCell { columns: 4; width: control.width / 4; height: control.height / 3 }

        objectName: "年月格"
        anchors.fill: parent
        visible: !control.showsDays
    }
}
