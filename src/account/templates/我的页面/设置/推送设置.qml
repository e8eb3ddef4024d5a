import QtQuick
import QtQuick.Layouts
import Tavo

Page {
    title: "推送设置"

    Scroll {
        Card {
            RowLayout {
                spacing: Theme.gap

                IconTile { size: 32; glyph: "campaign" }
                ColumnLayout {
                    spacing: 0

                    Label { text: "企业消息" }
                    Caption { Layout.fillWidth: true; text: "订单、收支与人员变动的提醒" }
                }
                Switch { objectName: "开关企业消息"; text: "企业消息" }
            }
        }
        Card {
            padding: 0

            Entry { objectName: "系统推送设置"; glyph: "tune"; text: "系统通知设置"; value: "声音、横幅与角标" }
        }
    }
}
