import QtQuick
import QtQuick.Layouts
import Tavo

Sheet {
    id: sheet

    bottomPadding: Math.max(Theme.safeBottom, 25)

    Column {
        id: entries

        property Component delegate: Button {
            width: entries.width
            height: 52
            radius: Theme.radius
            kind: "quiet"
            textColor: Theme.ink
            stopsGestures: false

            Divider { width: parent.width; visible: parent.y > 0 }
        }

        objectName: "选项"
        Layout.fillWidth: true
        Layout.topMargin: -8
    }
    Button { objectName: "取消按钮"; Layout.fillWidth: true; kind: "plain"; text: "取消"; size: Theme.body; onClicked: sheet.dismissed() }
}
