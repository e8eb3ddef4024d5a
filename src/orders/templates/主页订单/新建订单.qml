import QtQuick
import QtQuick.Layouts
import Tavo

Page {
    title: "新建订单"

    component Amount: BareField {
        font.bold: true
        leftPadding: length ? 14 : 0
        inputMethodHints: Qt.ImhFormattedNumbersOnly

        Label { height: parent.height; visible: parent.length; text: "¥"; color: parent.color }
    }

    Scroll {
        id: scroll

        InformationCard {}
        Card {
            verticalPadding: 2
            spacing: 0

            CardRow {
                text: "报价"
                divided: false

                Amount { objectName: "报价"; placeholderText: "总报价（整数）"; inputMethodHints: Qt.ImhDigitsOnly }
            }
            CardRow {
                text: "收入"

                Amount { objectName: "收入"; color: Theme.income; placeholderText: "已收金额" }
                BareField { objectName: "收入备注"; placeholderText: "备注，如定金" }
            }
            CardRow {
                text: "支出"

                Amount { objectName: "支出"; placeholderText: "已付金额" }
                BareField { objectName: "支出备注"; placeholderText: "备注，如花材" }
            }
        }
        NotesCard { scroller: scroll }
    }
    Footer {
        Button { objectName: "创建档期"; Layout.fillWidth: true; text: "创建订单" }
    }
}
