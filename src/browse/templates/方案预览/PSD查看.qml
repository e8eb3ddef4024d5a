import QtQuick
import QtQuick.Layouts
import Tavo

Page {
    id: page

    property bool loading: true
    property bool fetching: false

    objectName: "PSD查看"
    title: "设计源文件"

    Scroll {
        id: scroll
        objectName: "内容区"

        Item {
            objectName: "占位"
            implicitHeight: 40
            visible: scroll.height - preview.height - file.height > 190
        }
        Picture {
            id: preview
            objectName: "预览图"
            Layout.fillWidth: true
            implicitHeight: Math.round((scroll.width - 2 * scroll.sidePadding) / (empty ? 1.6 : aspect))
            radius: Theme.radius
            glyph: page.loading ? "" : "image"

            Spinner { anchors.centerIn: parent; visible: page.loading }
        }
        Card {
            id: file

            RowLayout {
                spacing: Theme.gap

                IconTile { Layout.alignment: Qt.AlignTop; size: 44; glyph: "layers" }
                ColumnLayout {
                    spacing: 2

                    CardTitle { objectName: "fzname"; Layout.fillWidth: true; wrapMode: Text.Wrap }
                    Caption { Layout.fillWidth: true; wrapMode: Text.Wrap; text: "分层的设计源文件，在浏览器中打开下载" }
                }
            }
        }
    }
    Footer {
        Button {
            objectName: "查看"
            Layout.fillWidth: true
            enabled: !page.fetching
            glyph: "open_in_new"
            text: "跳转浏览器查看"

            Spinner { x: 20; anchors.verticalCenter: parent.verticalCenter; visible: page.fetching; size: 20; color: Theme.card }
        }
    }
}
