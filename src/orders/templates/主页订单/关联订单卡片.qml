import QtQuick
import Tavo

Item {
    id: card

    objectName: "订单卡片"

    // Whether it is the order linked at present. Only that card makes the mark.
    property bool linked: false

    implicitHeight: face.height

    OrderFace {
        id: face
        width: parent.width
        nameWidth: width - 2 * inset - (current.item ? current.width + 8 : 0)

        Loader {
            id: current
            x: parent.width - width - Theme.margin
            y: 58
            active: card.linked
            sourceComponent: Tag { objectName: "当前档期"; text: "当前档期" }
        }
    }
}
