import QtQuick
import QtQuick.Layouts
import Tavo

Item {
    implicitHeight: 120

    component Tool: IconButton {
        size: 20
        glyphColor: Theme.secondary
    }

    Tappable { objectName: "查看详情"; anchors.fill: parent; radius: Theme.radius; color: Theme.card; text: "查看详情" }
    Picture { id: cover; objectName: "预览图"; x: 12; y: 12; width: 132; height: 96; radius: 10 }
    Column {
        anchors { left: cover.right; right: parent.right; top: cover.top; leftMargin: Theme.gap; rightMargin: 12 }
        spacing: 6

        CardTitle { objectName: "方案名"; width: parent.width }
        SyncTag { objectName: "同步情况" }
    }
    Row {
        anchors { right: parent.right; bottom: parent.bottom; margins: 4 }

        // A move is made when a row first offers it: the first row cannot go up, nor the last one down.
        Row { objectName: "上移位"; property Component delegate: Tool { objectName: "向上"; glyph: "arrow_upward"; text: "上移" } }
        Row { objectName: "下移位"; property Component delegate: Tool { objectName: "向下"; glyph: "arrow_downward"; text: "下移" } }
        Tool { objectName: "编辑"; glyph: "edit"; text: "编辑" }
        Tool { objectName: "删除"; glyph: "delete_outline"; text: "删除" }
    }
}
