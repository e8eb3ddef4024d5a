import QtQuick
import QtQuick.Layouts
import Tavo

Page {
    id: page

    property bool editing: false
    property bool linked: false

    component Figure: Column {
        property alias title: caption.text
        property alias name: amount.objectName
        property alias color: amount.color

        Layout.fillWidth: true
        Layout.preferredWidth: Math.max(90, amount.implicitWidth)

        Caption { id: caption; size: Theme.tiny }
        MarkupLabel { id: amount; size: 17; bold: true; transformOrigin: Item.Left; scale: Math.min(1, parent.width / implicitWidth) }
    }

    title: editing ? "修改账目" : "记一笔"
    actions: Button { objectName: "右上角保存"; kind: "link"; bold: true; text: "保存" }

    Scroll {
        Card {
            padding: 0
            spacing: 0

            Tappable {
                objectName: "档期详情btn"
                Layout.fillWidth: true
                implicitHeight: 72
                radius: Theme.radius
                leftPadding: Theme.margin
                rightPadding: page.linked ? 4 : 10
                text: page.linked ? "订单详情" : "关联订单"

                contentItem: RowLayout {
                    spacing: 8

                    IconTile { objectName: "加号"; Layout.rightMargin: 4; visible: !page.linked; glyph: "add" }
                    Column {
                        Layout.fillWidth: true
                        spacing: 2

                        CardTitle { visible: !page.linked; text: "未关联订单" }
                        Caption { visible: !page.linked; text: "点击选择这笔账所属的订单" }
                        CardTitle { objectName: "档期_人名"; width: parent.width; visible: page.linked && text.trim() }
                        Caption { objectName: "档期_日期"; width: parent.width; visible: page.linked }
                    }
                    StageTag { objectName: "签单显示效果" }
                    IconButton { objectName: "更多"; visible: page.linked; glyph: "more_vert"; size: 20; text: "更多" }
                    Icon { visible: !page.linked; name: "chevron_right"; size: 22; color: Theme.faint }
                }
            }
            Divider { Layout.leftMargin: Theme.margin; Layout.rightMargin: Theme.margin }
            RowLayout {
                Layout.margins: Theme.margin
                Layout.topMargin: Theme.gap
                Layout.bottomMargin: Theme.gap
                opacity: page.linked ? 1 : Theme.disabledOpacity

                Figure { title: "报价"; name: "报价表金额" }
                Figure { title: "总收入"; name: "总收入"; color: Theme.income }
                Figure { title: "总支出"; name: "总支出" }
            }
            // Made when the first order is linked, which most entries never are; kept from then on.
            Loader {
                objectName: "订单按钮"
                Layout.fillWidth: true
                Layout.leftMargin: Theme.margin
                Layout.rightMargin: Theme.margin
                Layout.bottomMargin: 14
                active: false
                visible: page.linked

                sourceComponent: RowLayout {
                    spacing: Theme.gap

                    Button { objectName: "档期下订单"; Layout.fillWidth: true; kind: "tint"; compact: true; glyph: "receipt_long"; text: "账单记录" }
                    Button { objectName: "修改报价"; Layout.fillWidth: true; kind: "tint"; compact: true; glyph: "edit"; text: "修改报价" }
                }
            }
        }
        Card {
            verticalPadding: Theme.gap
            spacing: 4

            RowLayout {
                spacing: 8

                Chip { id: income; objectName: "收入开关"; text: "收入"; autoExclusive: true; checked: true }
                Chip { objectName: "支出开关"; text: "支出"; autoExclusive: true }
                Spacer {}
                Caption { objectName: "记录时间text" }
            }
            RowLayout {
                spacing: 8

                Label { text: "¥"; size: 24; bold: true; color: amount.color }
                // Typed on the keys below and never by a keyboard, so it is a label rather than a field. Bold only
                // once there is an amount: even an empty text sets its font up.
                Label {
                    id: amount
                    objectName: "金额"
                    Layout.fillWidth: true
                    Layout.preferredHeight: 60
                    size: 34
                    bold: text !== ""
                    color: income.checked ? Theme.income : Theme.ink
                    // Heard as the field that it was: a reader gives an editable text's value as its text.
                    Accessible.role: Accessible.EditableText
                    Accessible.name: "金额"

                    Label { id: placeholder; anchors.fill: parent; visible: !parent.text; text: "0.00"; size: 34; color: Theme.faint }
                }
            }
            Field { objectName: "备注"; Layout.bottomMargin: 4; implicitHeight: Theme.touch; glyph: "edit_note"; placeholderText: "添加备注" }
        }
    }
    Rectangle {
        Layout.fillWidth: true
        implicitHeight: keys.height + Theme.gap + Theme.margin
        color: Theme.card

        Keypad {
            id: keys
            objectName: "键盘数字区"
            x: Theme.gutter(parent.width)
            y: Theme.gap
            width: parent.width - 2 * x
            decimal: true
            confirmText: "确认"
        }
    }
}
