import QtQuick
import QtQuick.Layouts
import Tavo

Page {
    title: "文本补全"

    Scroll {
        Card {
            CardTitle { text: "服务的回复" }
            Spinner { Layout.alignment: Qt.AlignHCenter; visible: !reply.text }
            Label { id: reply; objectName: "回复"; Layout.fillWidth: true; wrapMode: Text.Wrap }
        }
    }
}
