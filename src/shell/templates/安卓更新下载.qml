import QtQuick
import QtQuick.Layouts
import Tavo

Dialog {
    dismissible: false

    IconTile { Layout.alignment: Qt.AlignHCenter; size: 56; glyph: "system_update" }
    CardTitle { objectName: "下载进度文字"; Layout.fillWidth: true; horizontalAlignment: Text.AlignHCenter }
    ProgressBar { objectName: "进度条"; Layout.bottomMargin: 8 }
}
