import QtQuick
import Tavo

Item {
    anchors.fill: parent

    component TabButton: Tappable {
        id: tab

        property string glyph

        objectName: text
        width: parent.width / 5
        height: parent.height
        checkable: true
        autoExclusive: true
        background: null
        Accessible.role: Accessible.PageTab

        Icon {
            anchors.horizontalCenter: parent.horizontalCenter
            y: 8
            name: tab.glyph
            color: tab.checked ? Theme.accent : Theme.faint
            scale: tab.down ? 0.88 : 1
        }
        Label {
            anchors.horizontalCenter: parent.horizontalCenter
            y: 34
            text: tab.text
            size: 11
            bold: tab.checked
            color: tab.checked ? Theme.accent : Theme.secondary
        }
    }

    Item {
        objectName: "软件页面"
        width: parent.width
        height: parent.height
        visible: false

        Item {
            objectName: "内容区"
            anchors { fill: parent; topMargin: Theme.safeTop; bottomMargin: navigation.height }

            Item { objectName: "方案页"; anchors.fill: parent; visible: plans.checked }
            Item { objectName: "订单页"; anchors.fill: parent; visible: orders.checked }
            Item { objectName: "账单页"; anchors.fill: parent; visible: bills.checked }
            Item { objectName: "通知页"; anchors.fill: parent; visible: notices.checked }
            Item { objectName: "我的页"; anchors.fill: parent; visible: mine.checked }
        }
        Rectangle {
            id: navigation
            objectName: "底部导航"
            // All of the bar lies within it: clipped, it lets a finger on the page above pass its tabs by unasked.
            clip: true
            anchors { left: parent.left; right: parent.right; bottom: parent.bottom }
            height: 58 + Theme.safeBottom
            color: Theme.card

            Blocker {}
            Divider { width: parent.width }
            Row {
                anchors.horizontalCenter: parent.horizontalCenter
                width: Math.min(parent.width, 640)
                height: 58

                TabButton { id: plans; text: "方案"; glyph: "photo_library"; checked: true }
                TabButton { id: orders; text: "订单"; glyph: "event_note" }
                TabButton { id: bills; text: "账单"; glyph: "account_balance_wallet" }
                TabButton {
                    id: notices
                    text: "通知"
                    glyph: "notifications"

                    Badge { objectName: "通知数量"; x: parent.width / 2 + 4; y: 4; visible: false }
                }
                TabButton { id: mine; text: "我的"; glyph: "person" }
            }
        }
    }
    Item { objectName: "登录层"; anchors.fill: parent }
    Item {
        property bool catchesTouches: false

        objectName: "软件次页面"
        anchors.fill: parent

        Blocker { visible: parent.catchesTouches }
    }
    Item { objectName: "全屏弹窗"; anchors.fill: parent }
}
