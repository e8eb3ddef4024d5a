// The tick by which the user agrees, and beside it the link to what they agree to.
import QtQuick

Row {
    property alias tickName: tick.objectName
    property alias ready: tick.enabled

    spacing: -8

    CheckBox { id: tick; text: "我已阅读并同意" }
    Button { objectName: "用户协议"; z: -1; kind: "link"; size: Theme.small; text: "《用户协议》" }
}
