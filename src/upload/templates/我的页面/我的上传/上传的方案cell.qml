import QtQuick
import QtQuick.Layouts
import Tavo

Rectangle {
    implicitHeight: 112
    radius: Theme.radius
    color: Theme.card

    Picture { id: cover; objectName: "预览图"; x: 10; y: 10; width: 132; height: 92; radius: 10 }
    CardTitle {
        objectName: "方案名"
        anchors { left: cover.right; right: parent.right; top: cover.top; leftMargin: Theme.gap; rightMargin: Theme.gap }
        wrapMode: Text.Wrap
        maximumLineCount: 2
    }
    RowLayout {
        anchors { left: cover.right; right: parent.right; bottom: parent.bottom; leftMargin: Theme.gap; rightMargin: 6; bottomMargin: 5 }
        height: Theme.touch
        objectName: "按钮行"
        spacing: 0

        // Made for the first hidden plan that the row shows, at the end of the row.
        property Component unhide: Button {
            objectName: "解除隐藏"
            Layout.rightMargin: 4
            compact: true
            kind: "plain"
            glyph: "visibility"
            text: "解除隐藏"
        }

        Button { objectName: "查看详情"; compact: true; kind: "tint"; text: "查看" }
        Spacer {}
        IconButton { objectName: "编辑"; glyph: "edit"; size: 20; glyphColor: Theme.secondary; text: "编辑" }
        IconButton { objectName: "删除"; glyph: "delete_outline"; size: 22; glyphColor: Theme.secondary; text: "删除" }
    }
}
