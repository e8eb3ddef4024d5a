// A pill with a text and perhaps an icon. Kinds: "primary", "tint", "plain" (grey), "link" and "quiet" (text alone).
import QtQuick

Tappable {
    id: control

    property string kind: "primary"
    property string glyph
    property bool compact: false
    readonly property bool bare: kind === "link" || kind === "quiet"
    property color textColor: kind === "primary" ? Theme.card
                            : kind === "plain" ? Theme.ink
                            : kind === "quiet" ? Theme.secondary : Theme.accent
    property int size: compact ? Theme.small : bare ? Theme.body : Theme.cardTitle
    property bool bold: !bare

    implicitWidth: Math.max(Theme.touch, label.implicitWidth + (glyph ? size + 7 : 0) + (bare ? 16 : compact ? 28 : 44))
    implicitHeight: bare ? Theme.touch : compact ? 34 : Theme.buttonHeight
    radius: height / 2
    color: bare ? "transparent" : kind === "primary" ? Theme.accent : kind === "tint" ? Theme.tint : Theme.well
    stopsGestures: true
    dimsBackgroundOnly: kind === "primary"

    Row {
        anchors.centerIn: parent
        spacing: 4

        // Made only for a button with an icon.
        Loader {
            anchors.verticalCenter: parent.verticalCenter
            visible: active
            active: control.glyph !== ""
            sourceComponent: Icon { name: control.glyph; size: control.size + 3; color: control.textColor }
        }
        Label {
            id: label
            width: Math.min(implicitWidth, control.width - 8)
            text: control.text
            size: control.size
            bold: control.bold
            color: control.textColor
        }
    }
}
