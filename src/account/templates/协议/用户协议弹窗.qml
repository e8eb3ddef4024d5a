import QtQuick
import QtQuick.Layouts
import Tavo

Dialog {
    objectName: "用户协议弹窗"
    dismissible: false

    IconTile { Layout.alignment: Qt.AlignHCenter; size: 52; glyph: "verified_user" }
    Label { Layout.alignment: Qt.AlignHCenter; Layout.topMargin: -4; text: "用户协议与隐私保护"; size: Theme.pageTitle; bold: true }
    Scroll {
        Layout.preferredHeight: Math.min(contentHeight, 340)
        sidePadding: 0
        topPadding: 0
        bottomPadding: 0

        LegalText { objectName: "内容"; color: Theme.secondary }
    }
    RowLayout {
        spacing: Theme.gap

        Button { objectName: "拒绝"; Layout.fillWidth: true; Layout.preferredWidth: 100; kind: "plain"; text: "拒绝并退出" }
        Button { objectName: "同意"; Layout.fillWidth: true; Layout.preferredWidth: 100; text: "同意" }
    }
}
