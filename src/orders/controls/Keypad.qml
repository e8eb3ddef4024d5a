// Digit keys for an amount, with the keys "键盘回删" and "确定" beside them.
import QtQuick
import QtQuick.Layouts
import Tavo.Native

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
    // A key that types its digit, placed on the grid of three columns by its row and column.
    component Digit: KeyItem {
        required property string digit
        property int row
        property int column
        property int span: 1

        objectName: digit
        key: digit
        x: column * (control.keyWidth + control.gap)
        y: row * (control.keyHeight + control.gap)
        width: span * (control.keyWidth + control.gap) - control.gap
        height: control.keyHeight
        radius: 12
        color: Theme.ground
        stopsGestures: true
        onClicked: control.typed(digit)
    }

    // Written out rather than repeated: as the delegate of a repeater's model each key cost a sixth more.
    Digit { digit: "1" }
    Digit { digit: "2"; column: 1 }
    Digit { digit: "3"; column: 2 }
    Digit { digit: "4"; row: 1 }
    Digit { digit: "5"; row: 1; column: 1 }
    Digit { digit: "6"; row: 1; column: 2 }
    Digit { digit: "7"; row: 2 }
    Digit { digit: "8"; row: 2; column: 1 }
    Digit { digit: "9"; row: 2; column: 2 }
    Digit { digit: "0"; row: 3; span: control.decimal ? 2 : 3 }
    Loader {
        active: control.decimal
        sourceComponent: Digit { digit: "."; row: 3; column: 2 }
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
