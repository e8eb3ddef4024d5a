import QtQuick
import QtQuick.Layouts
import Tavo

Dialog {
    Label {
        objectName: "标题t"
        Layout.fillWidth: true
        size: Theme.pageTitle
        bold: true
        horizontalAlignment: Text.AlignHCenter
        wrapMode: Text.Wrap
        maximumLineCount: 3
    }
    Field { objectName: "inputField" }
    RowLayout {
        Layout.topMargin: 4
        spacing: Theme.gap

        Button { objectName: "取消"; Layout.fillWidth: true; Layout.preferredWidth: 100; kind: "plain"; text: "取消" }
        Button { objectName: "确认"; Layout.fillWidth: true; Layout.preferredWidth: 100; text: "确认" }
    }
}
