import QtQuick
import QtQuick.Layouts
import Tavo

Page {
    title: "修改基本信息"

    Scroll {
        InformationCard {}
    }
    Footer {
        objectName: "底部"

        Button { objectName: "保存"; Layout.fillWidth: true; text: "保存" }
    }
}
