import QtQuick
import QtQuick.Layouts
import Tavo

Page {
    id: page

    property bool registering: true

    component Input: Field {
        implicitHeight: 52
        activeFocusOnTab: true
    }

    title: registering ? "注册" : "重置密码"
    color: Theme.card
    floating: BusyVeil { objectName: "无进度加载" }

    FormScroll {
        glyph: page.registering ? "person_add" : "lock_reset"
        heading: page.registering ? "创建您的账号" : "设置新密码"
        explanation: page.registering ? "填写公司名称，即同时创建一家企业" : "验证手机号后，即可用新密码登录"

        FormRow {
            objectName: "电话行"

            Input { objectName: "电话"; glyph: "smartphone"; placeholderText: "手机号"; inputMethodHints: Qt.ImhDigitsOnly }
        }
        FormRow {
            objectName: "验证码行"

            CodeField { fieldName: "验证码"; buttonName: "获取验证码" }
        }
        FormRow {
            objectName: "密码1行"

            Input { objectName: "密码1"; glyph: "lock"; placeholderText: "设置密码，至少 5 位"; echoMode: TextInput.Password }
        }
        FormRow {
            objectName: "密码2行"

            Input { objectName: "密码2"; glyph: "lock"; placeholderText: "再次输入密码"; echoMode: TextInput.Password }
        }
        FormRow {
            objectName: "公司名称行"
            visible: page.registering

            Input { objectName: "公司名称"; glyph: "storefront"; placeholderText: "公司名称（加入已有企业则留空）" }
        }
        AgreementTick { Layout.topMargin: -6; visible: page.registering; tickName: "协议开关" }
        Button { objectName: "确定BTN"; Layout.fillWidth: true; Layout.topMargin: 10; enabled: false; text: page.title }
    }
}
