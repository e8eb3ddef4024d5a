import QtQuick
import QtQuick.Layouts
import Tavo

Sheet {
    padding: 24

    IconTile { Layout.alignment: Qt.AlignHCenter; Layout.topMargin: 6; size: 56; radius: 28; glyph: "logout" }
    Label { Layout.alignment: Qt.AlignHCenter; text: "确认退出企业？"; size: 18; bold: true }
    Caption {
        Layout.fillWidth: true
        size: 14
        horizontalAlignment: Text.AlignHCenter
        wrapMode: Text.Wrap
        lineHeight: 1.15
        text: "退出后将无法查看企业的方案、订单和账单，\n您的客户资料会由管理员移交给其他成员。"
    }
    RowLayout {
        Layout.topMargin: Theme.gap
        spacing: Theme.gap

        Button { objectName: "取消按钮"; Layout.fillWidth: true; kind: "plain"; text: "取消" }
        Button { objectName: "退出"; Layout.fillWidth: true; text: "退出" }
    }
}
