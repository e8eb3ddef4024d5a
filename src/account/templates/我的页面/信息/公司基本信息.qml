import QtQuick
import QtQuick.Layouts
import Tavo

Page {
    id: page

    property bool editable: false

    function hint(text: string): string {
        return editable ? text : "未填写"
    }

    title: "公司基本信息"

    Scroll {
        Item {
            Layout.alignment: Qt.AlignHCenter
            Layout.topMargin: Theme.margin
            implicitWidth: 92
            implicitHeight: 92

            Tappable {
                objectName: "更换企业LOGO"
                anchors.fill: parent
                enabled: page.editable
                dimsWhenDisabled: false
                scale: down ? 0.96 : 1
                background: null
                text: "更换LOGO"

                Picture { objectName: "公司LOGO"; anchors.fill: parent; radius: 24; glyph: "storefront" }
            }
            IconTile {
                objectName: "照相机"
                x: 68
                y: 68
                visible: page.editable
                size: 32
                radius: 16
                glyph: "photo_camera"
                glyphColor: Theme.card
                color: Theme.ink
                border { width: 2; color: Theme.ground }
            }
        }
        Caption {
            Layout.alignment: Qt.AlignHCenter
            Layout.topMargin: 4
            Layout.bottomMargin: 6
            text: page.editable ? "点击更换LOGO" : "只有管理员和老板可以修改公司信息"
        }
        Card {
            spacing: 6

            Caption { text: "名称" }
            Field { objectName: "公司名称"; readOnly: !page.editable; glyph: "storefront"; placeholderText: page.hint("请输入公司名称") }
            Caption { Layout.topMargin: 10; text: "电话" }
            Field {
                objectName: "公司电话"
                readOnly: !page.editable
                glyph: "call"
                placeholderText: page.hint("客户可以拨打的电话")
                inputMethodHints: Qt.ImhDialableCharactersOnly
            }
            Caption { Layout.topMargin: 10; text: "地址" }
            Field { objectName: "公司地址"; readOnly: !page.editable; glyph: "place"; placeholderText: page.hint("门店或工作室的地址") }
            Caption { Layout.topMargin: 10; text: "签名" }
            TextArea { objectName: "公司签名"; readOnly: !page.editable; placeholderText: page.hint("用一句话介绍公司") }
        }
    }
    Footer {
        objectName: "保存Le"

        Button {
            objectName: "保存btn"
            Layout.fillWidth: true
            kind: page.editable ? "primary" : "tint"
            text: page.editable ? "保存" : "返回"
        }
    }
}
