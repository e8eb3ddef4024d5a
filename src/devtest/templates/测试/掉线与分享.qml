import QtQuick
import QtQuick.Layouts
import Tavo

Page {
    title: "掉线与分享"

    Scroll {
        EmptyState { Layout.alignment: Qt.AlignHCenter; Layout.preferredWidth: 260; Layout.topMargin: 140; glyph: "link_off"; text: "按数字键 2 断开连接，观察重连" }
    }
    Footer {
        Button { objectName: "分享微信"; Layout.fillWidth: true; glyph: "share"; text: "发送测试卡片" }
    }
}
