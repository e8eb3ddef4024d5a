// A glyph of the icon font, by its name: "search", "chevron_right".
import QtQuick

Text {
    property string name
    property int size: 24

    width: size
    height: size
    text: Glyphs.codes[name] ?? name
    color: Theme.ink
    font.family: Theme.iconFamily
    font.pixelSize: size
    textFormat: Text.PlainText
    horizontalAlignment: Text.AlignHCenter
    verticalAlignment: Text.AlignVCenter
}
