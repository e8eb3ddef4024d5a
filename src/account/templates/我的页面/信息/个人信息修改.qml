import QtQuick
import QtQuick.Layouts
import Tavo

Page {
    title: "个人信息"

    component Fact: RowLayout {
        property alias name: value.objectName
        property alias text: label.text

        Label { id: label; Layout.preferredHeight: 54 }
        Caption { id: value; Layout.fillWidth: true; size: Theme.body; horizontalAlignment: Text.AlignRight }
    }

    Scroll {
        Avatar { objectName: "头像"; Layout.alignment: Qt.AlignHCenter; Layout.margins: Theme.margin; size: 84 }
        Card {
            spacing: 8

            Caption { text: "我在企业内的昵称" }
            Field { objectName: "企业内昵称"; placeholderText: "同事和订单上看到的名字" }
        }
        Card {
            verticalPadding: 0
            spacing: 0

            Fact { name: "账号"; text: "账号" }
            Divider {}
            Fact { name: "企业权限"; text: "企业权限" }
            Divider {}
            Fact { name: "素材管理权"; text: "素材管理权" }
        }
    }
    Footer {
        Button { objectName: "保存"; Layout.fillWidth: true; enabled: false; text: "保存" }
    }
}
