import QtQuick
import QtQuick.Layouts
import Tavo

Page {
    title: "编辑方案"
    actions: SyncTag { objectName: "同步标签"; Layout.rightMargin: 10 }

    component Line: RowLayout {
        property alias label: caption.text

        Caption { id: caption; Layout.preferredWidth: 52; size: 14 }
    }

    Scroll {
        Picture { objectName: "raw"; Layout.fillWidth: true; implicitHeight: width * 9 / 16; radius: Theme.radius }
        Card {
            verticalPadding: 4
            spacing: 0

            Line { label: "标题"; Field { objectName: "名称"; bare: true; placeholderText: "客户看到的方案标题" } }
            Divider {}
            Line { label: "场地"; Field { objectName: "场地"; bare: true; placeholderText: "举办的酒店或场地" } }
            Divider {}
            Line { label: "价格"; Field { objectName: "价格"; bare: true; placeholderText: "0"; inputMethodHints: Qt.ImhDigitsOnly } }
        }
        Card {
            CardTitle { text: "方案介绍" }
            TextArea { objectName: "介绍"; placeholderText: "用几句话介绍这套方案" }
        }
        Card {
            RowLayout {
                Layout.topMargin: -8
                Layout.bottomMargin: -8
                Layout.rightMargin: -8
                spacing: 0

                CardTitle { Layout.fillWidth: true; text: "小程序标签" }
                Button { objectName: "标签管理"; kind: "quiet"; size: 14; checkable: true; text: checked ? "完成" : "管理" }
                Button { objectName: "新建标签"; kind: "link"; size: 14; glyph: "add"; text: "新建" }
            }
            Flow {
                id: chips

                property Component 标签模板: Item {
                    id: chip

                    property string text
                    property bool editing: false

                    signal editTapped()
                    signal deleteTapped()

                    width: choice.width + (editing ? 24 : 0)
                    height: choice.height

                    Chip { id: choice; objectName: "选择模式"; visible: !chip.editing; text: chip.text }
                    // Made only while the tags are managed, which most openings never come to.
                    Loader {
                        anchors.fill: parent
                        active: chip.editing

                        sourceComponent: Tappable {
                            objectName: "编辑模式"
                            radius: height / 2
                            color: Theme.tint
                            text: chip.text
                            onClicked: chip.editTapped()

                            Label { x: 14; width: parent.width - 46; height: parent.height; text: chip.text; size: Theme.small; color: Theme.accent }
                            IconButton {
                                objectName: "删除"
                                anchors.right: parent.right
                                width: 36
                                height: parent.height
                                glyph: "close"
                                size: 16
                                glyphColor: Theme.accent
                                text: "删除标签"
                                onClicked: chip.deleteTapped()
                            }
                        }
                    }
                }

                objectName: "标签父对象"
                Layout.fillWidth: true
                spacing: 8
            }
            Caption { visible: chips.children.length === 0; text: "新建标签后，客户可以按标签查找方案" }
        }
    }
}
