import QtQuick
import QtQuick.Layouts
import Tavo

Page {
    title: "喜欢列表"
    actions: IconButton { objectName: "分享"; glyph: "share"; size: 21; text: "分享" }

    VisitView { objectName: "浏览历史" }
    Footer {
        objectName: "继续浏览区"

        Button { objectName: "继续浏览"; Layout.fillWidth: true; text: "继续浏览" }
    }
}
