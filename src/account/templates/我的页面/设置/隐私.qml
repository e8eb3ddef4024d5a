import QtQuick
import QtQuick.Layouts
import Tavo

Page {
    title: "隐私"

    Scroll {
        Card {
            padding: 0
            spacing: 0

            Entry { objectName: "用户协议btn"; glyph: "description"; text: "用户协议与隐私政策" }
            Entry { objectName: "第三方SDKbtn"; glyph: "extension"; text: "第三方SDK清单" }
            Entry { objectName: "查看收集信息BTN"; glyph: "fact_check"; text: "个人信息收集清单" }
            Entry { objectName: "投诉与建议btn"; glyph: "feedback"; text: "投诉与建议" }
        }
        Card {
            padding: 0
            spacing: 0

            Entry { objectName: "撤回授权btn"; glyph: "undo"; text: "撤回授权" }
            Entry { objectName: "注销账号btn"; glyph: "no_accounts"; text: "注销账号"; textColor: Theme.accent }
        }
    }
}
