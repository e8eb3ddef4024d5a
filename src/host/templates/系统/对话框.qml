import QtQuick
import QtQuick.Layouts
import Tavo

Dialog {
    z: 1 // Above a spinner that comes later, or it could not be answered.

    Label {
        objectName: "标题"
        Layout.fillWidth: true
        size: Theme.pageTitle
        bold: true
        horizontalAlignment: Text.AlignHCenter
        wrapMode: Text.Wrap
        maximumLineCount: 3
    }
    Scroll {
        Layout.topMargin: -6
        Layout.preferredHeight: contentHeight
        sidePadding: 0
        topPadding: 0
        bottomPadding: 4
        interactive: contentHeight > height

        Label {
            objectName: "内容"
            Layout.fillWidth: true
            color: Theme.secondary
            horizontalAlignment: Text.AlignHCenter
            wrapMode: Text.Wrap
            lineHeight: 1.1
        }
    }
    RowLayout {
        spacing: Theme.gap

        Button { objectName: "取消"; Layout.fillWidth: true; Layout.preferredWidth: 100; kind: "plain" }
        Button { objectName: "确定"; Layout.fillWidth: true; Layout.preferredWidth: 100 }
    }
}
