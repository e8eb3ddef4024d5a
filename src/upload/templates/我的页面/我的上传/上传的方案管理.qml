import QtQuick
import QtQuick.Layouts
import Tavo

Page {
    id: page

    property bool searching: false

    title: "公司方案"
    actions: IconButton { objectName: "进入搜索"; visible: !page.searching; glyph: "search"; text: "搜索" }
    floating: FloatingButton { objectName: "打开新上传"; text: "上传方案" }

    // The search bar is made when the search first opens, and kept for the next opening with its text.
    ColumnLayout {
        objectName: "搜索行"
        Layout.leftMargin: Theme.margin
        Layout.rightMargin: 8
        Layout.bottomMargin: 8
        visible: page.searching

        property Component delegate: RowLayout {
            Field {
                id: query
                objectName: "搜索框"
                implicitHeight: 40
                rightPadding: Theme.touch
                radius: 20
                fill: Theme.card
                glyph: "search"
                placeholderText: "搜索方案名称或拼音"

                IconButton {
                    objectName: "清空搜索内容"
                    anchors { right: parent.right; verticalCenter: parent.verticalCenter }
                    visible: query.length > 0
                    glyph: "cancel"
                    size: 18
                    glyphColor: Theme.faint
                    text: "清空"
                }
            }
            Button { objectName: "退出搜索"; kind: "quiet"; text: "取消" }
        }
    }
    PillTabs {
        Layout.alignment: Qt.AlignHCenter
        Layout.preferredWidth: Math.min(page.width - 2 * Theme.margin, 420)

        PillTab { id: uploaded; objectName: "方案T"; text: "已上传"; checked: true }
        PillTab { objectName: "隐藏T"; text: "已隐藏" }
    }
    Row {
        id: businesses

        property Component delegate: Tab {
            width: Math.min(implicitWidth, (page.width - 8) / Math.max(1, businesses.children.length))
        }

        objectName: "业务Toggles"
        Layout.margins: 4
    }
    Pager {
        objectName: "滑动组件"
        delegate: List {
            columns: Theme.tablet ? 2 : 1
            bottomPadding: 86
            emptyGlyph: page.searching ? "search_off" : uploaded.checked ? "cloud_upload" : "visibility_off"
            emptyText: page.searching ? "没有找到相关方案" : uploaded.checked ? "这个业务还没有上传方案" : "没有隐藏的方案"
        }
    }
}
