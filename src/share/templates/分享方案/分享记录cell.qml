import QtQuick
import Tavo

// Placed by hand, to whole pixels where columns and rows of layouts would place them: their polish cost more than
// the rest of the row.
Item {
    id: cell

    readonly property real inset: 14
    readonly property real inner: width - 2 * inset
    readonly property real topHeight: Math.max(kind.height, sharedAt.height, owner.height)
    readonly property real middleTop: inset + topHeight + 10
    readonly property real middleHeight: Math.max(preview.height, subject.height)
    // The stage of the order shared, if it has one.
    property string stage

    implicitHeight: 182

    Tappable { id: open; objectName: "进入查看"; anchors.fill: parent; radius: Theme.radius; color: Theme.card; dimsWhenDisabled: false }

    // "方案" or "订单".
    Tag {
        id: kind
        objectName: "类型"
        x: cell.inset
        y: cell.inset + Math.round((cell.topHeight - height) / 2)
        width: Math.ceil(implicitWidth)
        tone: text === "订单" ? Theme.income : Theme.accent
    }
    Caption {
        id: sharedAt
        objectName: "分享时间"
        x: kind.x + kind.width + 8
        y: cell.inset + Math.round((cell.topHeight - height) / 2)
        width: owner.x - 8 - x
        size: Theme.tiny
    }
    Avatar { id: owner; objectName: "归属人"; x: cell.width - cell.inset - width; y: cell.inset + Math.round((cell.topHeight - height) / 2); size: 24 }

    Item {
        x: cell.inset
        y: cell.middleTop
        width: cell.inner
        height: cell.middleHeight
        opacity: open.enabled ? 1 : 0.55

        Picture { id: preview; objectName: "首张预览图"; y: Math.round((parent.height - height) / 2); width: 96; height: 76; radius: 10 }
        Column {
            id: subject
            x: preview.width + Theme.gap
            y: Math.round((parent.height - height) / 2)
            width: parent.width - x
            spacing: 3

            Item {
                width: parent.width
                height: Math.max(title.height, stage.height)

                CardTitle {
                    id: title
                    objectName: "内容1"
                    y: Math.round((parent.height - height) / 2)
                    width: stage.active ? parent.width - 5 - stage.width : parent.width
                    size: Theme.body
                }
                // Made only for an order that has a stage: a plan's row has none.
                Loader {
                    id: stage
                    x: parent.width - width
                    y: Math.round((parent.height - height) / 2)
                    active: cell.stage !== ""
                    sourceComponent: StageTag { objectName: "订单小标签"; width: Math.ceil(implicitWidth); text: cell.stage }
                }
            }
            Caption { objectName: "内容2"; width: parent.width; size: 14 }
            Row {
                spacing: 4

                Icon { anchors.verticalCenter: parent.verticalCenter; name: "photo_library"; size: 14; color: Theme.faint }
                Caption { objectName: "素材数量"; size: Theme.tiny }
                Caption { text: "个素材"; size: Theme.tiny }
            }
        }
    }
    Divider { id: rule; x: cell.inset; y: cell.middleTop + cell.middleHeight + 10; width: cell.inner }
    Item {
        x: cell.inset
        y: rule.y + rule.height
        width: cell.inner
        height: cell.height - y

        // The days left a size larger than the words before them, on one baseline; or a word of expiry alone.
        Caption { id: validity; objectName: "剩余时间"; anchors.baseline: daysLeft.baseline; size: Theme.tiny }
        Caption { id: daysLeft; objectName: "剩余天数"; x: validity.width; anchors.verticalCenter: parent.verticalCenter; visible: text; size: text ? 14 : Theme.tiny }
        Button {
            objectName: "分享"
            anchors { right: parent.right; verticalCenter: parent.verticalCenter }
            implicitHeight: 32
            compact: true
            kind: "tint"
            glyph: "share"
            text: "再次分享"
        }
    }
}
