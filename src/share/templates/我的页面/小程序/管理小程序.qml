import QtQuick
import QtQuick.Layouts
import Tavo
import Tavo.Share

Page {
    id: page

    property bool searching: false
    property string searchText

    title: "管理小程序"
    color: searching ? "#F5F5F5" : Theme.ground
    actions: [
        IconButton { objectName: "开启搜索"; visible: !page.searching; glyph: "search"; text: "搜索" },
        IconButton { objectName: "跳转主页方案添加小程序btn"; glyph: "add"; text: "添加方案" }
    ]

    component Plans: List {
        columns: Theme.tablet ? 2 : 1
        emptyGlyph: page.searching ? "search" : "storefront"
        emptyText: !page.searching ? "这里还没有方案" : page.searchText ? "没有找到相关的方案" : "输入方案标题或拼音"
    }

    Tappable {
        objectName: "进入编辑资料"
        Layout.fillWidth: true
        Layout.margins: Theme.margin
        Layout.topMargin: 4
        Layout.bottomMargin: 4
        implicitHeight: 84
        padding: 14
        visible: !page.searching
        radius: Theme.radius
        color: Theme.card
        text: "编辑资料"

        // The logo, the name over the time of the last sync, and "编辑" with its chevron, placed by the row itself to
        // whole pixels: made of a column, texts and bindings here, it cost the page several times as much.
        contentItem: StorefrontNameRowItem { objectName: "资料编行" }
    }
    // The search bar is made when the search first opens, and kept for the next opening with its text.
    ColumnLayout {
        objectName: "搜索行"
        Layout.leftMargin: Theme.margin
        Layout.rightMargin: 8
        visible: page.searching

        property Component delegate: RowLayout {
            Field {
                objectName: "搜索输入框"
                implicitHeight: 40
                rightPadding: Theme.touch
                radius: 20
                fill: Theme.card
                glyph: "search"
                placeholderText: "搜索方案标题"

                IconButton {
                    objectName: "搜索清空X"
                    anchors { right: parent.right; verticalCenter: parent.verticalCenter }
                    focusPolicy: Qt.NoFocus
                    glyph: "cancel"
                    size: 18
                    glyphColor: Theme.faint
                    text: "清空"
                }
            }
            Button { objectName: "关闭搜索"; kind: "quiet"; text: "取消" }
        }
    }
    Row {
        objectName: "分类"
        Layout.leftMargin: 8
        Layout.bottomMargin: 4
        spacing: 8

        Tab { objectName: "全部"; text: "全部" }
        Tab { objectName: "已同步"; text: "已同步" }
        Tab { objectName: "未同步"; text: "未同步" }
    }
    Pager {
        objectName: "滑动组件"

        Plans {}
        // Made when first needed: most visits stay with all of the plans.
        Loader { active: false; sourceComponent: Plans {} }
        Loader { active: false; sourceComponent: Plans {} }
    }
    Footer {
        Button { objectName: "预览打开小程序"; implicitWidth: 92; kind: "tint"; size: Theme.body; glyph: "visibility"; text: "预览" }
        Button { objectName: "分享"; implicitWidth: 92; kind: "tint"; size: Theme.body; glyph: "share"; text: "分享" }
        Button { objectName: "立即同步"; Layout.fillWidth: true; enabled: false; glyph: "sync"; text: "立即同步" }
    }
}
