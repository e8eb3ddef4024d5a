import QtQuick
import QtQuick.Layouts
import Tavo

Page {
    title: "我的订单"
    actions: Button { objectName: "月份选择"; kind: "link"; glyph: "event" }
    floating: FloatingButton { objectName: "新建订单"; text: "新建订单" }

    component StageChip: Chip {
        objectName: text
        Layout.fillWidth: true
        Layout.preferredWidth: 1
        implicitHeight: 38
        autoExclusive: true
    }
    component Orders: List {
        columns: Theme.tablet ? 2 : 1
        topPadding: 8
        bottomPadding: 84
        emptyGlyph: "event_note"
        emptyText: "这里还没有订单"
    }
    component Stage: ColumnLayout {
        spacing: 0

        Row {
            property Component delegate: Tab {}

            objectName: "标题组"
            Layout.alignment: Qt.AlignHCenter
            Layout.topMargin: 4
        }
        Pager {
            objectName: "滑动组件"
            // The first tab's list is made with the stage, each other's when it is first shown.
            delegate: Loader { active: false; sourceComponent: Orders {} }

            Orders {}
        }
    }

    // A stage is made when it is first shown.
    component StageArea: Loader {
        anchors.fill: parent
        active: false
        sourceComponent: Component { Stage {} }
    }

    RowLayout {
        objectName: "大标题"
        Layout.fillHeight: false
        Layout.topMargin: 4
        Layout.leftMargin: Theme.margin
        Layout.rightMargin: Theme.margin
        spacing: 8

        StageChip { id: prospects; text: "意向客户" }
        StageChip { id: signed; text: "已签单" }
        StageChip { id: design; text: "场布设计" }
        StageChip { id: completed; text: "完成订单" }
    }
    Item {
        objectName: "客户区"
        Layout.fillWidth: true
        Layout.fillHeight: true

        StageArea { visible: prospects.checked }
        StageArea { visible: signed.checked }
        StageArea { visible: design.checked }
        StageArea { visible: completed.checked }
    }
}
