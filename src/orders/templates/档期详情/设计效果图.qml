import QtQuick
import QtQuick.Layouts
import Tavo

Page {
    component Step: Chip {
        objectName: text
        implicitWidth: 76
        autoExclusive: true
        dimsWhenDisabled: false
    }
    component Items: TileGrid { bottomPadding: 84 }

    title: "设计效果图"
    actions: IconButton { objectName: "分享"; glyph: "share"; size: 21; text: "分享" }
    floating: FloatingButton { objectName: "UPBtn"; text: "上传" }

    Card {
        Layout.margins: Theme.margin
        Layout.topMargin: 4
        Layout.bottomMargin: 4
        verticalPadding: Theme.gap

        RowLayout {
            objectName: "设计CG"
            opacity: enabled ? 1 : 0.8
            spacing: 6

            CardTitle { Layout.fillWidth: true; text: "设计进度" }
            Step { text: "无需设计" }
            Step { text: "设计中" }
            Step { text: "设计完成" }
        }
    }
    Row {
        objectName: "标题组"
        Layout.alignment: Qt.AlignHCenter
        spacing: 24

        Tab { objectName: "图片t"; text: "图片" }
        Tab { objectName: "全景t"; text: "全景" }
        Tab { objectName: "视频t"; text: "视频" }
    }
    Pager {
        objectName: "_手势滑动组件"

        Items { objectName: "图片SR"; emptyGlyph: "brush"; emptyText: "还没有设计图" }
        Items { objectName: "全景SR"; emptyGlyph: "360"; emptyText: "还没有全景图" }
        Items { objectName: "视频SR"; emptyGlyph: "movie"; emptyText: "还没有视频" }
    }
}
