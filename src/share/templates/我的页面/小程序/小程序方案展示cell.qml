import QtQuick
import Tavo

Item {
    implicitHeight: 120

    Tappable { objectName: "查看详情"; anchors.fill: parent; radius: Theme.radius; color: Theme.card; text: "查看详情" }
    Picture { objectName: "预览图"; x: 12; y: 12; width: 132; height: 96; radius: 10 }
    // Placed by hand beside the cover, where a column would put them.
    CardTitle { id: title; objectName: "方案名"; x: 156; y: 12; width: parent.width - 168 }
    SyncTag { objectName: "同步情况"; x: 156; y: title.y + title.height + 6 }
    Row {
        anchors { right: parent.right; bottom: parent.bottom; margins: 4 }

        // The first row cannot go up, nor the last one down.
        IconButton { objectName: "向上"; visible: false; size: 20; glyphColor: Theme.secondary; glyph: "arrow_upward"; text: "上移" }
        IconButton { objectName: "向下"; visible: false; size: 20; glyphColor: Theme.secondary; glyph: "arrow_downward"; text: "下移" }
        IconButton { objectName: "编辑"; size: 20; glyphColor: Theme.secondary; glyph: "edit"; text: "编辑" }
        IconButton { objectName: "删除"; size: 20; glyphColor: Theme.secondary; glyph: "delete_outline"; text: "删除" }
    }
}
