import QtQuick
import QtQuick.Layouts
import Tavo

Card {
    id: row

    property bool failed: false

    padding: Theme.gap

    RowLayout {
        spacing: Theme.gap

        Picture { objectName: "Image"; implicitWidth: 112; implicitHeight: 70; radius: 10 }
        ColumnLayout {
            objectName: "文字"
            spacing: 2

            Label { objectName: "名字"; Layout.fillWidth: true; bold: true }
            Caption { objectName: "次要信息"; Layout.fillWidth: true }
            Caption { objectName: "time"; Layout.fillWidth: true; size: Theme.tiny }
        }
    }
    Divider {}
    ColumnLayout {
        objectName: "操作"

        RowLayout {
            objectName: "上传中"
            visible: !row.failed
            spacing: 8

            Spinner { size: 16 }
            Caption { text: "正在上传，请勿退出软件" }
        }
        RowLayout {
            objectName: "失败"
            visible: row.failed
            spacing: 8

            Icon { name: "error_outline"; size: 18; color: Theme.accent }
            Caption { Layout.fillWidth: true; Layout.leftMargin: -4; text: "上传未完成"; color: Theme.accent }
            Button { objectName: "取消"; compact: true; kind: "plain"; text: "取消" }
            Button { objectName: "重试"; compact: true; glyph: "refresh"; text: "重试" }
        }
    }
}
