import QtQuick
import QtQuick.Layouts
import Tavo

Sheet {
    dismissible: false
    padding: 24

    IconTile { Layout.alignment: Qt.AlignHCenter; glyph: "cloud_off"; size: 56; radius: 28 }
    Label { objectName: "文字"; Layout.fillWidth: true; horizontalAlignment: Text.AlignHCenter; wrapMode: Text.Wrap }
    Item {
        Layout.fillWidth: true
        Layout.topMargin: 4
        implicitHeight: Theme.buttonHeight

        Button { objectName: "重试"; anchors.fill: parent; text: "重试" }
        Spinner { objectName: "动画"; anchors.centerIn: parent }
    }
}
