import QtQuick
import QtQuick.Layouts
import Tavo

Page {
    title: "上传方案"

    Scroll {
        id: form

        readonly property real columnWidth: width - 2 * sidePadding

        Tappable {
            id: coverButton
            objectName: "方案封面上传"
            Layout.fillWidth: true
            implicitHeight: Math.round(form.columnWidth * 844 / 1500)
            radius: Theme.radius
            color: Theme.card
            text: cover.empty ? "添加方案封面" : "更换封面"

            Column {
                anchors.centerIn: parent
                visible: cover.empty
                spacing: 4

                IconTile { anchors.horizontalCenter: parent.horizontalCenter; size: 56; radius: 28; glyph: "add_a_photo" }
                CardTitle { anchors.horizontalCenter: parent.horizontalCenter; topPadding: 6; text: coverButton.text }
                Caption { text: "从相册选择，或点按下方已添加的图片" }
            }
            Picture {
                id: cover
                objectName: "方案封面"
                anchors.fill: parent
                visible: !empty
                radius: Theme.radius
                opacity: coverButton.down ? 0.85 : 1

                Rectangle {
                    anchors { right: parent.right; bottom: parent.bottom; margins: 10 }
                    width: change.width + 24
                    height: 28
                    radius: 14
                    color: Qt.alpha(Theme.ink, 0.6)

                    Label { id: change; anchors.centerIn: parent; text: coverButton.text; size: Theme.tiny; color: Theme.card }
                }
            }
        }
        Card {
            padding: 0
            spacing: 0

            RowLayout {
                Layout.leftMargin: Theme.margin
                Layout.rightMargin: Theme.margin
                spacing: Theme.gap

                IconTile { glyph: "edit"; size: 32 }
                Label { text: "名称" }
                Field {
                    objectName: "方案名称"
                    implicitHeight: 56
                    bare: true
                    horizontalAlignment: Text.AlignRight
                    placeholderText: "请输入方案名称"
                }
            }
            Divider { Layout.leftMargin: 60 }
            Entry {
                objectName: "业务选择"
                glyph: "work"
                text: "业务"

                Label { objectName: "当前业务名称"; width: Math.min(implicitWidth, 190) }
            }
            Divider { Layout.leftMargin: 60 }
            Entry { objectName: "标签编辑"; glyph: "local_offer"; text: "标签"; value: tags.visible ? "" : "未选择" }
            Flow {
                id: tags

                property Component 标签模子: Rectangle {
                    width: content.width + 24
                    height: 28
                    radius: 14
                    color: Theme.tint

                    Label {
                        id: content
                        objectName: "内容"
                        anchors.centerIn: parent
                        width: Math.min(implicitWidth, 220)
                        size: Theme.small
                        color: Theme.accent
                    }
                }

                objectName: "标签创建区域"
                Layout.preferredWidth: form.columnWidth - 60 - Theme.margin
                Layout.leftMargin: 60
                Layout.bottomMargin: 14
                visible: children.length > 0
                spacing: 8
            }
        }
        Card {
            PillTabs {
                Layout.fillWidth: true

                PillTab { id: pictureTab; objectName: "图片T"; text: "图片"; note: pictures.count + "/" + pictures.limit; checked: true }
                PillTab { id: videoTab; objectName: "视频T"; text: "视频"; note: videos.count + "/" + videos.limit }
                PillTab { id: panoramaTab; objectName: "全景T"; text: "全景"; note: panoramas.count + "/" + panoramas.limit }
            }
            Item {
                implicitWidth: form.columnWidth - 2 * Theme.margin
                implicitHeight: (pictureTab.checked ? pictures : videoTab.checked ? videos : panoramas).height

                MediaTiles {
                    id: pictures
                    objectName: "图片上传页面"
                    current: pictureTab.checked
                    addText: "上传图片"
                    addGlyph: "add_photo_alternate"
                }
                MediaTiles {
                    id: videos
                    objectName: "视频上传素材内容页面"
                    current: videoTab.checked
                    wide: true
                    glyph: "play_circle_filled"
                    addText: "上传视频"
                    addGlyph: "video_call"
                }
                MediaTiles {
                    id: panoramas
                    objectName: "全景上传素材内容页面"
                    current: panoramaTab.checked
                    wide: true
                    addText: "上传全景"
                    addGlyph: "vrpano"
                }
            }
        }
    }
    Footer {
        Button { objectName: "开始上传"; Layout.fillWidth: true; glyph: "cloud_upload"; text: "开始上传" }
    }
}
