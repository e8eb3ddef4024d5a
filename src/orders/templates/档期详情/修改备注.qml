import QtQuick
import QtQuick.Layouts
import Tavo

Page {
    title: "修改备注"

    Scroll {
        id: scroll

        NotesCard { scroller: scroll }
    }
    Footer {
        objectName: "底部"

        Button { objectName: "保存"; Layout.fillWidth: true; text: "保存" }
    }
}
