import QtQuick
import QtQuick.Layouts
import Tavo

Sheet {
    title: "修改报价"

    RowLayout {
        Layout.leftMargin: 4
        spacing: 8

        Label { text: "¥"; size: 22; color: Theme.secondary }
        Label { objectName: "金额"; Layout.fillWidth: true; Layout.preferredHeight: 52; size: 34; bold: true }
    }
    Divider {}
    Caption { objectName: "记录时间"; Layout.leftMargin: 4 }
    Keypad { objectName: "键盘数字区" }
}
