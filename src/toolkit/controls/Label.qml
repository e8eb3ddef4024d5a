// Plain text on one line, elided. With `wrapMode: Text.Wrap` it wraps instead.
import QtQuick

Text {
    property int size: Theme.body
    property bool bold: false

    color: Theme.ink
    font.family: Theme.family
    font.pixelSize: size
    font.bold: bold
    textFormat: Text.PlainText
    elide: Text.ElideRight
    verticalAlignment: Text.AlignVCenter
    Accessible.name: text
}
