import QtQuick
import QtQuick.Layouts
import Tavo

BarePage {
    id: page

    property bool withPlans: true

    objectName: "主页搜索"

    ColumnLayout {
        anchors { fill: parent; topMargin: page.topInset; bottomMargin: page.bottomInset }
        spacing: 0

        RowLayout {
            Layout.fillHeight: false
            Layout.preferredHeight: Theme.barHeight
            Layout.leftMargin: 4
            Layout.rightMargin: Theme.margin
            spacing: 0

            IconButton { objectName: "返回按钮"; glyph: "arrow_back_ios_new"; size: 20; text: "返回" }
            Field {
                id: field
                objectName: "搜索框"
                implicitHeight: 40
                rightPadding: Theme.touch
                radius: 20
                fill: Theme.card
                glyph: "search"
                placeholderText: page.withPlans ? "搜索方案或订单" : "搜索姓名或电话"

                IconButton {
                    objectName: "清空搜索内容"
                    anchors { right: parent.right; verticalCenter: parent.verticalCenter }
                    visible: field.length > 0
                    glyph: "cancel"
                    size: 18
                    glyphColor: Theme.faint
                    text: "清空"
                }
            }
        }
        Row {
            property Component delegate: Tab { width: 88 }

            objectName: "开关组"
            Layout.alignment: Qt.AlignHCenter
            visible: page.withPlans
        }
        Pager {
            objectName: "滑动组件"

            delegate: List {
                property bool ofPlans: false

                objectName: ofPlans ? "方案结果" : "订单结果"
                columns: Math.max(1, Math.floor(width / 340))
                topPadding: 8
                emptyGlyph: field.length ? "search_off" : "search"
                emptyText: ofPlans ? (field.length ? "没有找到方案" : "输入方案的名称")
                                   : (field.length ? "没有找到订单" : "输入新人的姓名或联系电话")
            }
        }
    }
}
