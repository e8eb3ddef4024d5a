// A long text with headings and links.
import QtQuick
import QtQuick.Layouts

MarkupLabel {
    Layout.fillWidth: true
    // Asking a long text for its implicit size would lay it all out once more on a single line, which the column never
    // needs: it is as wide as the column, and as high as its lines.
    Layout.preferredWidth: 0
    Layout.preferredHeight: contentHeight
    size: 14
    wrapMode: Text.Wrap
    lineHeight: 1.15
    verticalAlignment: Text.AlignTop
}
