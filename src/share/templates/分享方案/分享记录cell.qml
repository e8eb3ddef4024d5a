import QtQuick
import QtQuick.Layouts
import Tavo

Item {
    implicitHeight: 182

    Tappable { id: open; objectName: "进入查看"; anchors.fill: parent; radius: Theme.radius; color: Theme.card; dimsWhenDisabled: false }
    ColumnLayout {
        anchors { fill: parent; margins: 14; bottomMargin: 0 }
        spacing: 10

        RowLayout {
            spacing: 8

            // "方案" or "订单".
            Tag { objectName: "类型"; tone: text === "订单" ? Theme.income : Theme.accent }
            Caption { objectName: "分享时间"; Layout.fillWidth: true; size: Theme.tiny }
            Avatar { objectName: "归属人"; size: 24 }
        }
        RowLayout {
            spacing: Theme.gap
            opacity: open.enabled ? 1 : 0.55

            Picture { objectName: "首张预览图"; implicitWidth: 96; implicitHeight: 76; radius: 10 }
            ColumnLayout {
                spacing: 3

                RowLayout {
                    CardTitle { objectName: "内容1"; Layout.fillWidth: true; size: Theme.body }
                    StageTag { objectName: "订单小标签" }
                }
                Caption { objectName: "内容2"; Layout.fillWidth: true; size: 14 }
                Row {
                    spacing: 4

                    Icon { anchors.verticalCenter: parent.verticalCenter; name: "photo_library"; size: 14; color: Theme.faint }
                    Caption { objectName: "素材数量"; size: Theme.tiny }
                    Caption { text: "个素材"; size: Theme.tiny }
                }
            }
        }
        Divider {}
        Item {
            Layout.fillWidth: true
            Layout.fillHeight: true
            Layout.topMargin: -10

            // The days left a size larger than the words before them, on one baseline; or a word of expiry alone.
            Caption { id: validity; objectName: "剩余时间"; anchors.baseline: daysLeft.baseline; size: Theme.tiny }
            Caption { id: daysLeft; objectName: "剩余天数"; x: validity.width; anchors.verticalCenter: parent.verticalCenter; size: text ? 14 : Theme.tiny }
            Button {
                objectName: "分享"
                anchors { right: parent.right; verticalCenter: parent.verticalCenter }
                implicitHeight: 32
                compact: true
                kind: "tint"
                glyph: "share"
                text: "再次分享"
            }
        }
    }
}
