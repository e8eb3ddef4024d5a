import QtQuick
import Tavo

Item {
    objectName: "订单卡片"
    implicitHeight: face.height

    OrderFace {
        id: face
        width: parent.width
        nameWidth: width - 2 * inset - (current.visible ? current.width + 8 : 0)

        Tag { id: current; objectName: "当前档期"; x: parent.width - width - Theme.margin; y: 58; text: "当前档期"; visible: false }
    }
}
