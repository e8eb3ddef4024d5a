import QtQuick
import Tavo

Row {
    property real pull: 0
    property alias turn: knob.rotation
    property alias text: label.text

    x: (parent.width - width) / 2
    y: (pull - height) / 2
    visible: pull > 0
    opacity: Math.min(1, pull / 50)
    spacing: 6

    Icon { id: knob; objectName: "刷新旋钮"; name: "refresh"; size: 20; color: Theme.accent }
    Caption { id: label; objectName: "刷新文字"; height: knob.height; text: "下拉刷新" }
}
