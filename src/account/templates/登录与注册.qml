import QtQuick
import QtQuick.Layouts
import Tavo

Rectangle {
    id: page

    // The controls stay disabled until the server has greeted.
    property bool ready: false

    anchors.fill: parent
    color: Theme.card

    Blocker {}
    ColumnLayout {
        anchors.horizontalCenter: parent.horizontalCenter
        y: Math.max(Theme.safeTop + 16, (parent.height - 620) * 0.45)
        width: Math.min(parent.width - 64, 400)
        spacing: 0

        AppIcon {}
        Label { Layout.topMargin: 22; text: "欢迎回来"; size: 26; bold: true }
        Caption { text: "方案、档期与账单，一处打理"; size: 14 }

        Field {
            objectName: "账号inp"
            Layout.topMargin: 38
            implicitHeight: 52
            enabled: page.ready
            glyph: "smartphone"
            placeholderText: "请输入手机号"
            inputMethodHints: Qt.ImhDigitsOnly
            KeyNavigation.tab: password
            onAccepted: password.forceActiveFocus()
        }
        Field {
            id: password
            objectName: "密码inp"
            Layout.topMargin: 14
            implicitHeight: 52
            enabled: page.ready
            glyph: "lock"
            placeholderText: "请输入密码"
            echoMode: TextInput.Password
        }
        Caption {
            objectName: "提示文字"
            Layout.fillWidth: true
            Layout.topMargin: text ? 8 : 0
            Layout.preferredHeight: text ? implicitHeight : 12
            color: Theme.accent
            wrapMode: Text.Wrap
        }
        AgreementTick { tickName: "同意协议"; ready: page.ready }
        Button { objectName: "登录"; Layout.fillWidth: true; Layout.topMargin: 10; enabled: false; text: "登录" }
        RowLayout {
            Layout.topMargin: 8
            enabled: page.ready

            Button { objectName: "忘记密码"; kind: "quiet"; size: 14; text: "忘记密码" }
            Spacer {}
            Button { objectName: "注册"; kind: "link"; size: 14; text: "注册" }
        }
    }
    Column {
        anchors { horizontalCenter: parent.horizontalCenter; bottom: parent.bottom; bottomMargin: Theme.safeBottom + 28 }
        spacing: 6

        Button { objectName: "暂时不登陆"; visible: page.ready; kind: "quiet"; text: "暂不登录，先看看" }
        Caption { objectName: "版本号TEXT"; anchors.horizontalCenter: parent.horizontalCenter; size: 11; color: Theme.faint }
    }
}
