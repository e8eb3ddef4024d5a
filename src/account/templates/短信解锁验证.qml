import QtQuick
import QtQuick.Layouts
import Tavo

Dialog {
    objectName: "短信解锁验证"
    dismissible: false

    IconTile { Layout.alignment: Qt.AlignHCenter; size: 52; glyph: "phonelink_lock" }
    Label { Layout.alignment: Qt.AlignHCenter; Layout.topMargin: -4; text: "安全验证"; size: Theme.pageTitle; bold: true }
    Caption {
        objectName: "发送成功文字"
        Layout.fillWidth: true
        Layout.topMargin: -10
        size: 14
        horizontalAlignment: Text.AlignHCenter
        wrapMode: Text.Wrap
        text: "移除设备前，请先验证账号的手机号"
    }
    CodeField { fieldName: "验证码输入框"; buttonName: "发送验证码" }
    RowLayout {
        Layout.topMargin: 4
        spacing: Theme.gap

        Button { objectName: "取消"; Layout.fillWidth: true; Layout.preferredWidth: 100; kind: "plain"; text: "取消" }
        Button { objectName: "确定"; Layout.fillWidth: true; Layout.preferredWidth: 100; text: "确定" }
    }
}
