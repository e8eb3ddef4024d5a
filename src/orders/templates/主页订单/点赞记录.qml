import QtQuick
import QtQuick.Layouts
import Tavo

Page {
    component Visits: List {
        columns: Theme.tablet ? 2 : 1
        topPadding: 8
        emptyGlyph: "favorite_border"
    }

    title: "点赞记录"

    Row {
        objectName: "标题组"
        Layout.alignment: Qt.AlignHCenter
        spacing: 24

        Tab { objectName: text; text: "全部" }
        Tab { objectName: text; text: "已归档" }
        Tab { objectName: text; text: "未归档" }
    }
    Pager {
        objectName: "手势滑动组件"

        Visits { objectName: "全部_滚动条"; emptyText: "还没有点赞记录" }
        // Made when first needed: most visits stay on the first tab.
        Loader { active: false; sourceComponent: Visits { objectName: "已归档_滚动条"; emptyText: "还没有关联了订单的记录" } }
        Loader { active: false; sourceComponent: Visits { objectName: "未归档_滚动条"; emptyText: "没有未归档的记录" } }
    }
}
