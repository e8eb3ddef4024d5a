import QtQuick
import QtQuick.Layouts
import Tavo

Sheet {
    z: 1
    title: "选择日期"
    actions: Button { objectName: "确定"; kind: "link"; bold: true; text: "确认" }

    Item {
        Layout.fillWidth: true
        implicitHeight: wheels.implicitHeight

        Rectangle { anchors.centerIn: parent; width: parent.width; height: Theme.touch; radius: 12; color: Theme.ground }
        RowLayout {
            id: wheels
            anchors.fill: parent

            Wheel { objectName: "年" }
            Wheel { objectName: "月" }
            Wheel { objectName: "日" }
        }
    }
}
