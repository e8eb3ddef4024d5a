import QtQuick
import QtQuick.Layouts
import Tavo

Page {
    id: page

    property bool loading: true
    // The account is still recorded in an enterprise that cannot be used, perhaps as its owner.
    property bool member: false
    property bool owner: false

    component Choice: Card {
        id: choice

        property string glyph
        property string heading
        property string explanation

        Layout.bottomMargin: Theme.gap
        color: Theme.ground

        RowLayout {
            spacing: Theme.gap

            IconTile { glyph: choice.glyph; color: Theme.card }
            CardTitle { Layout.fillWidth: true; text: choice.heading }
        }
        Caption { Layout.fillWidth: true; text: choice.explanation; wrapMode: Text.Wrap }
    }

    backVisible: false
    color: Theme.card
    floating: BusyVeil { visible: page.loading }

    FormScroll {
        visible: !page.loading
        glyph: "groups"
        heading: "创建或加入企业"
        explanation: "方案、档期与账单都属于企业，加入后即可使用"

        // Each choice is made once the page knows that it is open to the account, and only then: hidden, it would
        // cost as much to make as shown.
        Loader {
            objectName: "旧企业"
            Layout.fillWidth: true
            Layout.bottomMargin: Theme.gap
            visible: active
            active: page.member && !page.loading
            sourceComponent: Choice {
                glyph: "domain_disabled"
                heading: "当前企业已无法使用"
                explanation: page.owner ? "您是所有者，解散后才能加入其他企业。" : "您仍是成员，退出后才能加入其他企业。"

                RowLayout {
                    spacing: Theme.gap

                    Button { objectName: "退出登录2"; Layout.fillWidth: true; kind: "plain"; text: "退出登录" }
                    Button { objectName: "解散企业"; Layout.fillWidth: true; visible: page.owner; text: "解散企业" }
                    Button { objectName: "退出企业"; Layout.fillWidth: true; visible: !page.owner; text: "退出企业" }
                }
            }
        }
        Choice {
            glyph: "brush"
            heading: "我是设计师"
            explanation: "填写企业号提交申请，管理员批准后即可加入。"

            Button { objectName: "我是设计师"; Layout.fillWidth: true; kind: page.member ? "tint" : "primary"; text: "申请加入企业" }
        }
        Loader {
            Layout.fillWidth: true
            Layout.bottomMargin: Theme.gap
            visible: active
            active: !page.member && !page.loading
            sourceComponent: Choice {
                glyph: "storefront"
                heading: "我要创建企业"
                explanation: "企业随注册一同创建：退出登录后，用另一个手机号注册，并填写公司名称。"
            }
        }
        Button { objectName: "退出登录1"; Layout.alignment: Qt.AlignHCenter; visible: !page.member; kind: "quiet"; text: "退出登录" }
    }
}
