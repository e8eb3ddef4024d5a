import QtQuick
import QtQuick.Layouts
import Tavo

Page {
    title: "分享方案"

    component Line: RowLayout {
        property alias label: caption.text
        property alias name: field.objectName
        property alias hint: field.placeholderText

        spacing: Theme.margin

        Caption { id: caption; size: Theme.body }
        Field { id: field; implicitHeight: 52; bare: true }
    }

    Scroll {
        objectName: "无滑动条滚动页面"

        Card {
            padding: 0
            spacing: 0

            Picture {
                objectName: "封面"
                Layout.fillWidth: true
                Layout.preferredHeight: Math.round(width * 0.56)
                radius: Theme.radius
                squareBottom: true
            }
            RowLayout {
                Layout.margins: Theme.margin
                Layout.topMargin: Theme.gap
                Layout.bottomMargin: Theme.gap

                CardTitle { objectName: "卡片标题"; Layout.fillWidth: true }
                Tag { text: "小程序卡片"; tone: Theme.income }
            }
        }
        Caption { Layout.leftMargin: 4; Layout.topMargin: 4; text: "客户打开卡片后会看到这些信息，均可不填" }
        Card {
            verticalPadding: 2
            spacing: 0

            Line { label: "名称"; name: "名称"; hint: "给方案起个名字" }
            Divider {}
            Line { label: "报价"; name: "报价"; hint: "如 28800 元起" }
            Divider {}
            Line { label: "场地"; name: "场地"; hint: "酒店或宴会厅" }
            Divider {}
            RowLayout {
                Layout.topMargin: 15
                Layout.bottomMargin: Theme.gap
                spacing: Theme.margin

                Caption { Layout.alignment: Qt.AlignTop; size: Theme.body; text: "介绍" }
                TextArea { objectName: "介绍"; bare: true; placeholderText: "说说这套方案的亮点" }
            }
        }
    }
    Footer {
        Button { objectName: "分享"; Layout.fillWidth: true; glyph: "send"; text: "分享给微信好友" }
    }
}
