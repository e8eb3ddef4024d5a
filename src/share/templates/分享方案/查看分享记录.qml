import QtQuick
import QtQuick.Layouts
import Tavo

Page {
    id: page

    property bool searching: false
    property string searchText

    title: "分享记录"
    color: searching ? "#F5F5F5" : Theme.ground
    actions: IconButton { objectName: "进入搜索"; visible: !page.searching; glyph: "search"; text: "搜索" }

    component Records: List {
        columns: Theme.tablet ? 2 : 1
        topPadding: 8
        emptyGlyph: page.searching ? "search" : "share"
        emptyText: !page.searching ? "还没有分享记录" : page.searchText ? "没有找到相关的分享" : "输入方案名称或客户姓名"
    }

    Item {
        Layout.fillWidth: true
        implicitHeight: Theme.touch

        Row {
            objectName: "分类"
            anchors.horizontalCenter: parent.horizontalCenter
            visible: !page.searching
            spacing: 20

            Tab { text: "全部" }
            Tab { text: "方案分享" }
            Tab { text: "订单分享" }
        }
        Item {
            // Its field is made the first time that the user searches, and keeps its text from then on.
            property Component delegate: RowLayout {
                anchors { fill: parent; leftMargin: Theme.margin; rightMargin: 8 }

                Field {
                    objectName: "搜索框"
                    implicitHeight: 40
                    radius: 20
                    fill: Theme.card
                    glyph: "search"
                    placeholderText: "搜索分享记录"
                    onTextChanged: page.searchText = text
                }
                Button { objectName: "退出搜索"; kind: "quiet"; text: "取消" }
            }

            objectName: "搜索栏"
            anchors.fill: parent
            visible: page.searching
        }
    }
    Pager {
        objectName: "滑动组件"

        Records {}
        // Made when first needed: most visits stay on the first tab.
        Loader { active: false; sourceComponent: Records {} }
        Loader { active: false; sourceComponent: Records {} }
    }
}
