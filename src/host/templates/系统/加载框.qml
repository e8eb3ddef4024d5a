import QtQuick
import QtQuick.Layouts
import Tavo

Dialog {
    dismissible: false

    RowLayout {
        spacing: 18

        Spinner { size: 34 }
        ColumnLayout {
            spacing: 2

            CardTitle { objectName: "标题"; Layout.fillWidth: true }
            Caption { objectName: "内容"; Layout.fillWidth: true; wrapMode: Text.Wrap }
        }
    }
}
