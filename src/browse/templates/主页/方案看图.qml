import QtQuick
import QtQuick.Layouts
import Tavo

ColumnLayout {
    id: page

    property bool loading: false

    objectName: "方案看图"
    anchors.fill: parent
    spacing: 0

    Item {
        objectName: "顶部功能"
        Layout.fillWidth: true
        implicitHeight: Theme.barHeight

        RowLayout {
            anchors { fill: parent; leftMargin: 8; rightMargin: 8 }
            spacing: 6

            Tappable {
                id: business
                objectName: "标签侧边栏"
                implicitWidth: businessName.shown + 40
                implicitHeight: Theme.touch
                radius: 12
                text: "婚礼"
                dimsWhenDisabled: false

                Label {
                    id: businessName

                    // What an elided name leaves of its width, so that the arrow follows the text.
                    readonly property real shown: Math.min(contentWidth, width)

                    x: 8
                    width: Math.min(implicitWidth, page.width * 0.33)
                    height: parent.height
                    text: business.text
                    size: Theme.tabTitle
                    bold: true
                }
                Icon { x: businessName.x + businessName.shown + 3; anchors.verticalCenter: parent.verticalCenter; name: "expand_more" }
            }
            Spacer { visible: Theme.tablet }
            Tappable {
                id: search
                objectName: "索框"
                Layout.fillWidth: !Theme.tablet
                implicitWidth: Theme.tablet ? 320 : 100
                implicitHeight: Theme.touch
                topInset: 4
                bottomInset: 4
                radius: 18
                color: Theme.well
                text: "搜索方案或订单"

                Icon { x: 12; anchors.verticalCenter: parent.verticalCenter; name: "search"; size: 18; color: Theme.secondary }
                Caption { anchors { fill: parent; leftMargin: 36; rightMargin: 8 } text: search.text; size: 14 }
            }
            Tappable {
                objectName: "小心心"
                implicitWidth: likes.width + 18
                implicitHeight: Theme.touch
                radius: height / 2
                text: "客户喜欢"

                Row {
                    id: likes
                    anchors.centerIn: parent
                    spacing: 3

                    Icon {
                        property bool filled: false

                        objectName: "小心心_image"
                        name: filled ? "favorite" : "favorite_border"
                        size: 26
                        color: filled ? Theme.heart : "#4C4C4C"
                    }
                    Caption { objectName: "点赞数"; height: 26; visible: text }
                }
            }
        }
    }
    RowLayout {
        objectName: "标签与排序"
        Layout.leftMargin: 8
        Layout.rightMargin: 8
        Layout.topMargin: -6
        Layout.fillHeight: false
        spacing: 0

        Tappable {
            objectName: "排序方式"
            implicitWidth: order.width + 32
            implicitHeight: Theme.touch
            radius: 12

            Label { id: order; objectName: "排序方法txt"; x: 8; height: parent.height; text: "综合"; size: 14 }
            Icon { anchors { left: order.right; verticalCenter: parent.verticalCenter } name: "arrow_drop_down"; size: 20 }
        }
        Rectangle { objectName: "分割"; implicitWidth: 1; implicitHeight: 14; color: Qt.darker(Theme.hairline, 1.1); visible: false }
        Flickable {
            Layout.fillWidth: true
            Layout.leftMargin: 10
            implicitHeight: Theme.touch
            contentWidth: chosen.width
            flickableDirection: Flickable.AutoFlickIfNeeded
            clip: true

            MarkupLabel { id: chosen; objectName: "已选标签"; height: Theme.touch; size: Theme.small; color: Theme.secondary }
        }
        Button { objectName: "清除"; kind: "link"; size: Theme.small; text: "清除"; visible: false }
        IconButton {
            objectName: "刷新方案"
            glyph: enabled ? "refresh" : ""
            size: 21
            glyphColor: Theme.secondary
            dimsWhenDisabled: false
            text: "刷新方案"

            Spinner { anchors.centerIn: parent; size: 18; visible: !parent.enabled }
        }
    }
    Item {
        Layout.fillWidth: true
        Layout.fillHeight: true

        List {
            id: plans
            objectName: "方案列表"
            anchors.fill: parent
            columns: Math.max(1, Math.floor(width / 340))
            topPadding: 0
            emptyGlyph: "photo_library"
            emptyText: "没有找到方案"
        }
        EmptyState { objectName: "空空如也"; anchors.centerIn: parent; glyph: "visibility_off"; text: "所有业务都已隐藏"; visible: false }
        EmptyState { anchors.centerIn: parent; glyph: "photo_library"; text: "暂无方案"; visible: plans.count < 0 && !page.loading }
        Spinner { anchors.centerIn: parent; visible: plans.count < 0 && page.loading }
    }
}
