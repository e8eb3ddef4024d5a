import QtQuick
import QtQuick.Layouts
import Tavo

Page {
    title: "申请加入企业"
    color: Theme.card
    floating: BusyVeil { objectName: "加载中" }

    FormScroll {
        objectName: "申请"
        glyph: "group_add"
        heading: "加入您的团队"
        explanation: "企业号就是企业所有者的 11 位手机号"

        FormRow {
            objectName: "企业号行"

            Field {
                objectName: "企业号"
                implicitHeight: 52
                glyph: "storefront"
                placeholderText: "企业号"
                inputMethodHints: Qt.ImhDigitsOnly
                KeyNavigation.tab: name
            }
        }
        FormRow {
            objectName: "您姓名行"

            Field { id: name; objectName: "您姓名"; implicitHeight: 52; glyph: "badge"; placeholderText: "您的姓名" }
        }
        Button { objectName: "申请btn"; Layout.fillWidth: true; Layout.topMargin: 10; text: "提交申请" }
    }
    FormScroll {
        objectName: "申请中"
        visible: false
        glyph: "hourglass_top"
        heading: "申请已提交"
        explanation: "管理员批准后，您就可以进入企业"

        Card {
            color: Theme.ground

            Label { objectName: "内容"; Layout.fillWidth: true; wrapMode: Text.Wrap; lineHeight: 1.3 }
        }
        Button { objectName: "撤销btn"; Layout.fillWidth: true; Layout.topMargin: 28; kind: "tint"; text: "撤销申请" }
    }
}
