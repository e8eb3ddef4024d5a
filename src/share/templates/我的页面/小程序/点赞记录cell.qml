import QtQuick
import QtQuick.Layouts
import Tavo

Item {
    implicitHeight: 78

    Tappable { objectName: "进入查看"; anchors.fill: parent; radius: Theme.radius; color: Theme.card; text: nickname.text }
    RowLayout {
        anchors { fill: parent; margins: 14 }
        spacing: Theme.gap

        Picture { objectName: "头像"; implicitWidth: 48; implicitHeight: 48; radius: 24; glyph: "person" }
        ColumnLayout {
            spacing: 2

            CardTitle { id: nickname; objectName: "微信昵称"; Layout.fillWidth: true; size: Theme.body }
            Caption { objectName: "手机号"; Layout.fillWidth: true; visible: text }
        }
        ColumnLayout {
            Layout.fillWidth: false
            spacing: 4

            Row {
                Layout.alignment: Qt.AlignRight
                spacing: 4

                Icon { anchors.verticalCenter: parent.verticalCenter; name: "favorite"; size: 16; color: count.color }
                Label { id: count; objectName: "点赞数量"; bold: true; color: text === "0" ? Theme.faint : Theme.accent }
            }
            Caption { objectName: "点赞时间"; size: Theme.tiny }
        }
    }
}
