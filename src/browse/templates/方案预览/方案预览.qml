import QtQuick
import QtQuick.Layouts
import Tavo

BarePage {
    id: page

    // How far the header has slid away, from 0 to 1.
    property real collapse: 0

    readonly property real barBottom: topInset + Theme.barHeight
    readonly property real travel: cover.height - barBottom
    // The top bar turns solid over the last of the way.
    readonly property real solid: Math.max(0, (collapse - 0.6) / 0.4)

    component BarButton: GlassButton {
        glyphColor: page.solid > 0.5 ? Theme.ink : Theme.card
        color: Qt.alpha(Theme.scrim, Theme.scrim.a * (1 - page.solid))
    }
    component KindTab: Tab {
        id: tab

        objectName: kind
        property string kind
        text: enabled ? kind : ""
        implicitWidth: enabled ? 58 : 74
        dimsWhenDisabled: false

        // A hidden item costs as much to make as a shown one, so this is made only for a kind that the plan lacks.
        Loader {
            anchors.centerIn: parent
            active: !tab.enabled
            sourceComponent: Caption { objectName: "不可用"; text: "暂无" + tab.kind; color: Theme.faint }
        }
    }

    Item {
        objectName: "内容区"
        // From two units up, and by whole units, towards zero.
        y: Math.trunc(-2 - page.collapse * page.travel)
        width: parent.width

        // Made over the pager for a plan that has nothing to show.
        property Component delegate: EmptyState {
            objectName: "没有素材"
            anchors { horizontalCenter: parent.horizontalCenter; top: tabs.bottom; topMargin: 100 }
            glyph: "photo_library"
            text: "这个方案还没有素材"
        }

        Picture {
            id: cover
            objectName: "_顶部图"
            width: parent.width
            height: Math.round(Math.min(width * 0.74, page.height * 0.34))

            Rectangle {
                anchors { left: parent.left; right: parent.right; bottom: parent.bottom }
                height: 130
                gradient: Gradient {
                    GradientStop { position: 0; color: "transparent" }
                    GradientStop { position: 1; color: Qt.alpha(Theme.ink, 0.72) }
                }
            }
            Label {
                objectName: "_方案名text"
                anchors { left: parent.left; right: parent.right; bottom: parent.bottom; margins: 20; bottomMargin: 32 }
                size: 26
                bold: true
                color: Theme.card
                wrapMode: Text.Wrap
                maximumLineCount: 2
                opacity: 1 - page.solid
            }
        }
        Rectangle {
            y: cover.height - radius
            width: parent.width
            height: 2 * radius
            radius: Theme.sheetRadius
            color: Theme.ground
        }
        RowLayout {
            id: tabs
            objectName: "类型切换"
            x: 6
            y: cover.height - 12 * (1 - page.collapse)
            width: parent.width - x - Theme.margin
            height: 48
            spacing: 0

            // Made at the end of the row for a plan whose print files are for sale.
            property Component delegate: Button { objectName: "PSD打印图"; kind: "tint"; compact: true; glyph: "layers"; text: "PSD" }

            KindTab { kind: "图片" }
            KindTab { kind: "视频" }
            KindTab { kind: "全景" }
            Spacer {}
        }
        // As high as it is once the header has gone, so that a scroll does not change the range that it is measured by.
        Pager {
            objectName: "手势滑动组件"
            anchors.top: tabs.bottom
            width: parent.width
            height: page.height - page.barBottom - tabs.height

            delegate: List {
                // The header stays, and pushes the list's end off the screen.
                property bool underHeader: false
                readonly property real scrolled:
                    (contentY + topMargin) / Math.max(1, contentHeight + topMargin + bottomMargin - height)

                columns: Math.max(1, Math.floor(page.width / 340))
                bottomPadding: Theme.margin + page.bottomInset + (underHeader ? page.travel : 0)
            }
        }
    }
    Rectangle {
        width: parent.width
        height: page.barBottom
        color: Theme.ground
        opacity: page.solid
    }
    RowLayout {
        x: 8
        y: page.topInset
        width: parent.width - 2 * x
        height: Theme.barHeight
        spacing: 0

        BarButton { objectName: "返回按钮"; glyph: "arrow_back_ios_new"; size: 18; text: "返回" }
        Label { objectName: "顶部方案名"; Layout.fillWidth: true; size: Theme.pageTitle; bold: true; opacity: page.solid }
        // The way to the visit's likes, made with the first of them.
        Item {
            objectName: "客户喜欢位"
            Layout.rightMargin: 4
            implicitWidth: children.length > 0 ? children[0].implicitWidth : 0
            implicitHeight: Theme.touch
            visible: false

            property Component delegate: Tappable {
                objectName: "查看该浏览记录"
                anchors.fill: parent
                implicitWidth: likes.width + 22
                topInset: 4
                bottomInset: 4
                radius: 18
                color: Theme.card
                text: "客户喜欢"

                Row {
                    id: likes
                    anchors.centerIn: parent
                    spacing: 4

                    Icon { name: "favorite"; size: 18; color: Theme.heart }
                    Label { objectName: "点赞数量"; height: 18; size: 14; bold: true }
                }
            }
        }
        BarButton { objectName: "分享"; glyph: "share"; size: 18; text: "分享" }
        BarButton { objectName: "更多"; glyph: "more_horiz"; text: "更多" }
    }
}
