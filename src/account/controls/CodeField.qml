// The input for an SMS code, with the button that asks for one at its end.
import QtQuick
import QtQuick.Layouts

Item {
    property alias fieldName: field.objectName
    property alias buttonName: button.objectName
    readonly property color 验证码发前颜色: Theme.accent
    readonly property color 发送后颜色: Theme.faint

    Layout.fillWidth: true
    implicitHeight: 52

    Field {
        id: field
        anchors.fill: parent
        rightPadding: button.width + 4
        activeFocusOnTab: true
        glyph: "sms"
        placeholderText: "短信验证码"
        inputMethodHints: Qt.ImhDigitsOnly
    }
    Button {
        id: button
        anchors { right: parent.right; verticalCenter: parent.verticalCenter }
        width: 100
        kind: "link"
        size: 14
        dimsWhenDisabled: false
        textColor: enabled ? parent.验证码发前颜色 : parent.发送后颜色
        text: "获取验证码"

        Rectangle { objectName: "验证码竖道子"; y: 14; width: 1; height: 16; color: button.textColor; opacity: 0.5 }
    }
}
