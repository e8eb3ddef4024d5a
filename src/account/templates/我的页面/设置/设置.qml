import QtQuick
import QtQuick.Layouts
import Tavo

Page {
    id: page

    property bool owner: false

    component Exit: Button {
        Layout.fillWidth: true
        Layout.topMargin: 4
        Layout.bottomMargin: 4
        implicitHeight: 52
        kind: "tint"
        color: Theme.card
    }

    title: "设置"

    Scroll {
        id: area
        objectName: "内容区"
        spacing: 10

        Card {
            id: enterprise
            padding: 0
            spacing: 0

            Entry { objectName: "企业信息设置"; glyph: "storefront"; text: "企业信息设置" }
            Entry { objectName: "企业账号管理"; glyph: "groups"; text: "企业账号管理" }
        }
        Card {
            id: general
            padding: 0
            spacing: 0

            Entry { objectName: "推送设置"; glyph: "notifications"; text: "推送设置" }
            Entry { objectName: "隐私btn"; glyph: "verified_user"; text: "隐私" }
            Entry {
                objectName: "检查更新"
                glyph: "system_update"
                text: "检查更新"

                Caption { objectName: "当前版本" }
            }
        }
        // Pushes the exits to the foot of the page.
        Item {
            readonly property real rows: enterprise.implicitHeight + general.implicitHeight + 2 * area.spacing
            readonly property real free: area.height - rows - 10 - 30 - 120

            objectName: "占位"
            visible: free > 0
            implicitHeight: free + (page.owner ? 70 : 0)
        }
        Exit { objectName: "退出企业"; visible: !page.owner; text: "退出企业"; textColor: Theme.ink }
        Exit { objectName: "退出登录"; text: "退出登录" }
    }
}
