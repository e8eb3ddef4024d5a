import QtQuick
import Tavo

Item {
    id: row

    property bool headed: false

    implicitHeight: headed ? 174 : 124

    CardTitle { objectName: "顶部年月"; y: 6; height: 40; elide: Text.ElideNone; visible: row.headed }
    Label { objectName: "日QI"; y: face.y + 6; width: 36; horizontalAlignment: Text.AlignHCenter; elide: Text.ElideNone; size: Theme.tabTitle; bold: true }
    Caption { objectName: "星期"; y: face.y + 38; width: 36; horizontalAlignment: Text.AlignHCenter; elide: Text.ElideNone; size: Theme.tiny }
    OrderFace { id: face; x: 44; y: row.headed ? 50 : 0; width: parent.width - x; compact: true }
}
