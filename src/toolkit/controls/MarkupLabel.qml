// A label that shows what `setMarkup` gives it. Rich text does not elide: let it wrap, or clip it.
import QtQuick

Label {
    property string html

    text: html
    textFormat: Text.RichText
    elide: Text.ElideNone
}
