import QtQuick
import QtQuick.Layouts
import Tavo

Page {
    title: "选择图片"

    component Pictures: List {
        columns: Theme.tablet ? 4 : 2
        spacing: 10
        topPadding: 8
    }

    Row {
        objectName: "开关2个"
        Layout.alignment: Qt.AlignHCenter
        spacing: 24

        Tab { text: "喜欢的图" }
        Tab { text: "设计图" }
    }
    Pager {
        objectName: "滑动组件"

        Pictures { objectName: "喜欢的图C"; emptyGlyph: "favorite_border"; emptyText: "客户还没有喜欢的图片" }
        Pictures { emptyGlyph: "brush"; emptyText: "这个订单还没有设计图" }
    }
    Footer {
        Label { objectName: "选择数量提示"; Layout.fillWidth: true; color: Theme.secondary }
        Button { objectName: "确定"; implicitWidth: 140; text: "确定" }
    }
}
