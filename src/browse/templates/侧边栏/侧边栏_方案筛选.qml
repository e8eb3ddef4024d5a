import QtQuick
import QtQuick.Layouts
import Tavo

TagPanel {
    objectName: "方案筛选"
    title: "筛选方案"

    Flickable {
        id: strip

        property bool stopsGestures: true

        function reveal(tab) {
            contentX = Math.max(0, Math.min(tab.x + (tab.width - width) / 2, contentWidth - width))
        }

        Layout.fillWidth: true
        implicitHeight: Theme.touch
        contentWidth: businesses.width
        flickableDirection: Flickable.AutoFlickIfNeeded
        clip: true

        Row {
            id: businesses

            property Component delegate: Tab { onCheckedChanged: if (checked) strip.reveal(this) }

            objectName: "业务类型"
            leftPadding: 4
        }
    }
    Divider {}
    Item {
        Layout.fillWidth: true
        Layout.fillHeight: true

        Pager { objectName: "滑动组件"; anchors.fill: parent; delegate: TagColumn {} }
        EmptyState { anchors.centerIn: parent; visible: !businesses.children.length; glyph: "visibility_off"; text: "所有业务都已隐藏" }
    }
}
