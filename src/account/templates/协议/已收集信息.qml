import QtQuick
import QtQuick.Layouts
import Tavo

Page {
    title: "个人信息收集清单"

    Scroll {
        Card {
            verticalPadding: 24

            IconTile { Layout.alignment: Qt.AlignHCenter; size: 52; glyph: "fact_check" }
            LegalText { objectName: "内容" }
        }
        Caption {
            Layout.fillWidth: true
            Layout.leftMargin: Theme.margin
            Layout.rightMargin: Theme.margin
            wrapMode: Text.Wrap
            text: "手机号用于登录和接收验证码，推送设备号用于接收企业消息，设备编码用于区分账号下的设备。"
        }
    }
}
