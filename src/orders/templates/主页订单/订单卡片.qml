import QtQuick
import Tavo

// The link page's cards, which mark the order linked at present, are those of 关联订单卡片.
Item {
    objectName: "订单卡片"
    implicitHeight: face.height

    OrderFace { id: face; width: parent.width }
}
