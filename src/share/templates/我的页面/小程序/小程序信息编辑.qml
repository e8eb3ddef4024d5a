import QtQuick
import QtQuick.Layouts
import Tavo

Page {
    title: "编辑资料"

    // A labelled control with its mark, which is made only while the control waits for a sync. It is named after the
    // control, with "行" added.
    component Line: ColumnLayout {
        id: line

        property alias label: caption.text
        property bool unsynced: false

        spacing: 6

        RowLayout {
            Layout.preferredHeight: 22

            Caption { id: caption }
            Loader { visible: active; active: line.unsynced; sourceComponent: SyncTag { objectName: "未同步" } }
        }
    }

    component Replace: Tappable {
        Layout.fillWidth: true
        opacity: down ? 0.8 : 1

        Rectangle {
            anchors { right: parent.right; bottom: parent.bottom; margins: 6 }
            z: 1
            width: 28
            height: 28
            radius: 14
            color: Theme.scrim

            Icon { anchors.centerIn: parent; name: "photo_camera"; size: 16; color: Theme.card }
        }
    }

    Scroll {
        Card {
            Line {
                objectName: "背景图更换行"
                label: "主页背景"

                Replace {
                    objectName: "背景图更换"
                    implicitHeight: width * 370 / 750
                    text: "更换背景图"

                    Picture { objectName: "背景图"; anchors.fill: parent; radius: 10 }
                }
            }
            RowLayout {
                spacing: 20

                Line {
                    objectName: "logo更换行"
                    Layout.fillWidth: false
                    label: "头像"

                    Replace {
                        objectName: "logo更换"
                        implicitWidth: 112
                        implicitHeight: 112
                        text: "更换头像"

                        Picture { objectName: "小程序logo"; anchors.fill: parent; radius: 10 }
                    }
                }
                Line {
                    objectName: "分享图更换行"
                    Layout.fillWidth: false
                    label: "分享封面"

                    Replace {
                        objectName: "分享图更换"
                        implicitWidth: 140
                        implicitHeight: 112
                        text: "更换分享封面"

                        Picture { objectName: "分享封面"; anchors.fill: parent; radius: 10 }
                    }
                }
            }
        }
        Card {
            Line { objectName: "公司名称行"; label: "名称"; Field { objectName: "公司名称"; placeholderText: "小程序里显示的名称" } }
            Line { objectName: "公司简介行"; label: "简介"; TextArea { objectName: "公司简介"; minimumHeight: 72; placeholderText: "一句话介绍公司" } }
            Line { objectName: "公司电话行"; label: "电话"; Field { objectName: "公司电话"; placeholderText: "客户联系电话" } }
            Line { objectName: "公司地址行"; label: "地址"; Field { objectName: "公司地址"; placeholderText: "门店地址" } }
        }
        Caption { Layout.fillWidth: true; horizontalAlignment: Text.AlignHCenter; size: Theme.tiny; text: "修改后回到上一页同步，客户才能看到" }
    }
}
