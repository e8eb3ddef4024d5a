import QtQuick
import QtQuick.Layouts
import Tavo

Page {
    title: "客户点赞"

    Field {
        id: search
        objectName: "搜索框"
        Layout.leftMargin: list.sidePadding
        Layout.rightMargin: list.sidePadding
        Layout.bottomMargin: 8
        implicitHeight: 40
        radius: 20
        fill: Theme.well
        glyph: "search"
        placeholderText: "搜索昵称或手机号"
    }
    List {
        id: list
        objectName: "滚动条"
        columns: Theme.tablet ? 2 : 1
        emptyGlyph: "favorite_border"
        emptyText: search.text ? "没有找到这位客户" : "还没有客户来过小程序"
    }
}
