import QtQuick
import Tavo

Column {
    id: bar

    property bool empty: false

    width: parent.width
    spacing: Theme.gap

    Label { objectName: "标题"; width: bar.width; bold: true }
    Flow {
        property Component delegate: Chip { width: Math.max(66, implicitWidth - 2) }

        objectName: "Content"
        width: bar.width
        spacing: 10

        Chip { objectName: "全部"; width: 66; text: "全部"; checked: true }
        Caption { visible: bar.empty; text: "还没有标签"; color: Theme.faint }
    }
}
