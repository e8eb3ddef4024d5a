import QtQuick
import QtQuick.Layouts
import Tavo

Page {
    component Tasks: Scroll {
        id: tasks

        property alias emptyGlyph: empty.glyph
        property alias emptyText: empty.text

        topPadding: Theme.gap

        ColumnLayout { id: rows; objectName: "任务"; spacing: Theme.gap }
        EmptyState {
            id: empty
            Layout.alignment: Qt.AlignHCenter
            Layout.preferredWidth: 260
            Layout.topMargin: tasks.height * 0.3
            visible: rows.children.length === 0
        }
    }

    title: "传输列表"

    Row {
        objectName: "标签栏"
        Layout.alignment: Qt.AlignHCenter

        Tab { objectName: "传输中t"; width: 130; text: "传输中" }
        Tab { objectName: "失败t"; width: 130; text: "传输失败" }
    }
    Pager {
        objectName: "滑动组件"

        Tasks { objectName: "传输中"; emptyGlyph: "cloud_done"; emptyText: "没有正在上传的方案" }
        Tasks { objectName: "失败列表"; emptyGlyph: "task_alt"; emptyText: "没有失败的任务" }
    }
}
