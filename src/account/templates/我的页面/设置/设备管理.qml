import QtQuick
import QtQuick.Layouts
import Tavo

Page {
    title: "设备管理"

    Scroll {
        Caption {
            Layout.fillWidth: true
            Layout.leftMargin: 4
            wrapMode: Text.Wrap
            text: "一个账号能绑定的设备有限。移除不再使用的设备后，即可在本机登录。"
        }
        ColumnLayout {
            id: devices

            property Component 设备信息: Card {
                id: row

                property string glyph

                RowLayout {
                    spacing: Theme.gap

                    IconTile { size: 44; glyph: row.glyph }
                    ColumnLayout {
                        spacing: 2

                        CardTitle { objectName: "设备昵称"; Layout.fillWidth: true }
                        RowLayout {
                            spacing: 8

                            Tag { objectName: "平台"; tone: Theme.secondary }
                            Caption { objectName: "硬件名字"; Layout.fillWidth: true }
                        }
                    }
                    Button { objectName: "移除"; kind: "tint"; compact: true; text: "移除" }
                }
            }

            objectName: "Content"
            spacing: Theme.gap
        }
        Spinner { id: spinner; objectName: "加载中"; Layout.alignment: Qt.AlignHCenter; Layout.topMargin: 120 }
        EmptyState {
            Layout.alignment: Qt.AlignHCenter
            Layout.topMargin: 120
            visible: !spinner.visible && devices.children.length === 0
            glyph: "devices"
            text: "没有绑定的设备"
        }
    }
    Footer {
        objectName: "底部重新登录"

        Button { objectName: "重新登陆"; Layout.fillWidth: true; text: "重新登录" }
    }
}
