import QtQuick
import QtQuick.Layouts
import Tavo

Sheet {
    id: sheet

    property bool income: false

    component Line: RowLayout {
        property alias title: caption.text

        spacing: Theme.margin

        Caption { id: caption; Layout.alignment: Qt.AlignTop; Layout.preferredWidth: 60; size: 14 }
    }
    component Value: Label { Layout.fillWidth: true; size: 14; horizontalAlignment: Text.AlignRight }
    component Amount: MarkupLabel { Layout.fillWidth: true; size: 14; horizontalAlignment: Text.AlignRight }

    objectName: "流水账单详情"
    padding: 20

    ColumnLayout {
        objectName: "内容"
        spacing: Theme.margin

        ColumnLayout {
            objectName: "流水信息"
            spacing: 10

            Caption { Layout.alignment: Qt.AlignHCenter; text: sheet.income ? "收入" : "支出" }
            MarkupLabel {
                objectName: "收入支出t"
                Layout.alignment: Qt.AlignHCenter
                Layout.topMargin: -10
                size: 32
                bold: true
                color: sheet.income ? "#59A5F9" : Qt.rgba(0, 0, 0, 0.7)
            }
            Line { title: "备注"; Value { objectName: "备注t"; wrapMode: Text.Wrap; maximumLineCount: 4 } }
            Line { title: "收款时间"; Value { objectName: "收款时间t" } }
            Line { title: "收款人"; Value { objectName: "收款人t" } }
        }
        Card {
            color: Theme.ground
            verticalPadding: Theme.gap
            spacing: 0

            RowLayout {
                Column {
                    Layout.fillWidth: true
                    spacing: 2

                    CardTitle { objectName: "无关联订单"; color: Theme.secondary; text: "无关联订单" }
                    CardTitle { objectName: "人名"; width: parent.width }
                    Caption { objectName: "仪式日期"; width: parent.width }
                }
                Tappable {
                    id: fold
                    objectName: "收起打开"
                    Layout.rightMargin: -8
                    implicitWidth: 64
                    implicitHeight: Theme.touch
                    radius: 10
                    checkable: true
                    checked: true
                    text: checked ? "收起" : "展开"

                    Caption { objectName: "收起打开文字"; x: 8; height: parent.height; text: fold.text }
                    Icon {
                        objectName: "收起打开image"
                        x: 36
                        anchors.verticalCenter: parent.verticalCenter
                        name: "chevron_right"
                        size: 20
                        color: Theme.secondary
                        rotation: 90 - 180 * summary.unfolded
                    }
                }
            }
            Item {
                id: summary

                property real unfolded: 1

                objectName: "详细信息折叠"
                Layout.fillWidth: true
                implicitHeight: (details.y + details.implicitHeight + 4) * unfolded
                visible: unfolded > 0
                clip: true

                ColumnLayout {
                    id: details
                    objectName: "档期详细内容"
                    y: 10
                    width: parent.width
                    spacing: 10

                    Divider {}
                    Line { title: "酒店"; Value { objectName: "酒店t" } }
                    Line { title: "报价"; Amount { objectName: "报价t" } }
                    Line { title: "总收入"; Amount { objectName: "总收入t" } }
                    Line { title: "总支出"; Amount { objectName: "总支出t" } }
                    Line { title: "设计图"; Value { objectName: "设计图t" } }
                }
            }
        }
        RowLayout {
            objectName: "菜单"
            spacing: Theme.gap

            Button { objectName: "删除"; Layout.fillWidth: true; kind: "tint"; text: "删除" }
            Button { objectName: "编辑"; Layout.fillWidth: true; text: "编辑" }
        }
    }
}
