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

        Pager {
            objectName: "滑动组件"
            anchors.fill: parent

            delegate: Scroll {
                topPadding: 20

                ColumnLayout { id: bars; objectName: "分类"; spacing: Theme.gap }
                EmptyState {
                    Layout.alignment: Qt.AlignHCenter
                    Layout.preferredWidth: 260
                    Layout.topMargin: 100
                    visible: !bars.children.length
                    glyph: "sell"
                    text: "这个业务还没有标签"
                }
            }
        }
        EmptyState { anchors.centerIn: parent; visible: !businesses.children.length; glyph: "visibility_off"; text: "所有业务都已隐藏" }
    }
}
