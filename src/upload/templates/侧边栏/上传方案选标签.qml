import QtQuick
import QtQuick.Layouts
import Tavo

TagPanel {
    objectName: "上传方案选标签"
    title: "婚礼 标签选择"
    fromRight: true

    Scroll {
        topPadding: Theme.gap

        ColumnLayout { id: bars; objectName: "分类"; spacing: Theme.gap }
        EmptyState {
            Layout.alignment: Qt.AlignHCenter
            Layout.preferredWidth: 260
            Layout.topMargin: 140
            visible: !bars.children.length
            glyph: "sell"
            text: "这个业务还没有标签"
        }
    }
}
