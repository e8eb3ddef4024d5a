// A long text with headings and links.
import QtQuick
import QtQuick.Layouts

MarkupLabel {
    Layout.fillWidth: true
    size: 14
    wrapMode: Text.Wrap
    lineHeight: 1.15
    verticalAlignment: Text.AlignTop
}
