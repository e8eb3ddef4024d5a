// A side panel of tag chips: a title with "返回" and "设置", its children, and then "清除" and "确认".
import QtQuick
import QtQuick.Layouts

SidePanel {
    id: control

    default property alias body: middle.data
    property alias title: heading.text

    content: [
        RowLayout {
            Layout.fillHeight: false
            Layout.preferredHeight: Theme.barHeight
            Layout.leftMargin: Theme.margin
            Layout.rightMargin: 6
            spacing: 0

            Label { id: heading; objectName: "面板标题"; Layout.fillWidth: true; size: 20; bold: true }
            IconButton { objectName: "设置"; glyph: "settings"; size: 21; glyphColor: Theme.secondary; text: "管理标签" }
            IconButton { objectName: "返回"; glyph: "close"; glyphColor: Theme.secondary; text: "返回"; onClicked: control.dismissed() }
        },
        ColumnLayout { id: middle; spacing: 0 },
        Divider {},
        Footer {
            Button { objectName: "清除BTN"; Layout.fillWidth: true; Layout.preferredWidth: 100; kind: "plain"; text: "清除" }
            Button { objectName: "确认"; Layout.fillWidth: true; Layout.preferredWidth: 170; text: "确认" }
        }
    ]
}
