// Digit keys for an amount, with the keys "键盘回删" and "确定" beside them.
import QtQuick
import QtQuick.Layouts

Item {
    id: control

    // Adds the key ".".
    property bool decimal: false
    property alias confirmText: confirm.text

    readonly property real gap: 8
    readonly property real keyWidth: (width - 3 * gap) / 4
    readonly property real keyHeight: 52

    signal typed(string key)

    Layout.fillWidth: true
    implicitHeight: 4 * keyHeight + 3 * gap

    component Key: Tappable {
        radius: 12
        color: Theme.ground
        stopsGestures: true
    }

    Repeater {
        model: [..."1234567890"].concat(control.decimal ? ["."] : [])

        Key {
            required property int index
            required property string modelData
            readonly property int column: modelData === "." ? 2 : index % 3
            readonly property int span: modelData !== "0" ? 1 : control.decimal ? 2 : 3

            objectName: modelData
            x: column * (control.keyWidth + control.gap)
            y: Math.floor(index / 3) * (control.keyHeight + control.gap)
            width: span * (control.keyWidth + control.gap) - control.gap
            height: control.keyHeight
            onClicked: control.typed(modelData)

            // The key itself is named by its digit, so the digit is plain text rather than a label of its own.
            Text {
                anchors.centerIn: parent
                text: parent.modelData
                color: Theme.ink
                font { family: Theme.family; pixelSize: 22 }
                textFormat: Text.PlainText
            }
        }
    }
    Key {
        objectName: "键盘回删"
        anchors.right: parent.right
        width: control.keyWidth
        height: control.keyHeight
        text: "删除"

        Icon { anchors.centerIn: parent; name: "backspace"; size: 21; color: Theme.secondary }
    }
    Button {
        id: confirm
        objectName: "确定"
        anchors { right: parent.right; bottom: parent.bottom }
        width: control.keyWidth
        height: parent.height - control.keyHeight - control.gap
        radius: 12
        text: "确定"
    }
}
