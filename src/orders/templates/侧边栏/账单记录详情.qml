import QtQuick
import Tavo

Sheet {
    objectName: "账单记录详情"
    title: "账单记录"
    color: Theme.ground
    padding: 0

    List {
        objectName: "滚动条"
        implicitHeight: Math.max(3, Math.min(count, 5.5)) * 82 + 10
        spacing: 10
        emptyGlyph: "receipt_long"
        emptyText: "这个订单还没有账目"
    }
}
