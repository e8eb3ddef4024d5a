// A month under its title, `actions` and the weekdays, with its two neighbours ready to be swiped in.
import QtQuick
import QtQuick.Layouts

Item {
    id: control

    property alias actions: buttons.data
    property int titleSize: Theme.pageTitle
    property real rowHeight: Theme.tablet ? 62 : 50
    property real sidePadding: 10

    Layout.fillWidth: true
    implicitHeight: container.y + container.height + 6

    Tappable {
        objectName: "打开年月选择"
        x: control.sidePadding - 2
        y: 4
        width: heading.implicitWidth + 40
        height: Theme.touch
        radius: 10
        text: "选择年月"

        Label { id: heading; objectName: "标题时间"; x: 8; height: parent.height; size: control.titleSize; bold: true }
        Icon { x: parent.width - 30; anchors.verticalCenter: parent.verticalCenter; name: "expand_more"; size: 22 }
    }
    Row {
        anchors { right: parent.right; rightMargin: Math.max(0, control.sidePadding - 4) }
        y: 4

        IconButton { objectName: "上个月"; visible: Theme.tablet; glyph: "chevron_left"; text: "上个月" }
        IconButton { objectName: "下个月"; visible: Theme.tablet; glyph: "chevron_right"; text: "下个月" }
        IconButton { objectName: "跳转至今日"; glyph: "today"; text: "回到今天" }
        Row { id: buttons }
    }
    Row {
        x: control.sidePadding
        y: Theme.barHeight

        Repeater {
            model: ["一", "二", "三", "四", "五", "六", "日"]

            Caption {
                required property string modelData

                width: month.width / 7
                height: 22
                horizontalAlignment: Text.AlignHCenter
                size: Theme.tiny
                text: modelData
            }
        }
    }
    Item {
        id: container
        objectName: "Container"
        y: Theme.barHeight + 26
        width: parent.width
        height: 6 * control.rowHeight
        clip: strip.x !== 0

        Item {
            id: strip

            // From one month to the next.
            readonly property real stride: width + 20

            objectName: "滑动日期父对象"
            width: parent.width
            height: parent.height

            MonthGrid { objectName: "Calendar1"; x: month.x - strip.stride; width: month.width; height: month.height; visible: strip.x > 0 }
            MonthGrid { id: month; objectName: "Calendar2"; x: control.sidePadding; width: strip.width - 2 * x; height: strip.height }
            MonthGrid { objectName: "Calendar3"; x: month.x + strip.stride; width: month.width; height: month.height; visible: strip.x < 0 }
        }
    }
}
