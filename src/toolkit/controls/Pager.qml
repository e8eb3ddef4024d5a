// Its children are pages, side by side and each as large as the pager.
import QtQuick
import QtQuick.Layouts
import Tavo.Native

Item {
    id: control

    default property alias pages: content.data
    // What `content().stamp()` makes a page from.
    property alias delegate: content.delegate
    // Which page is in view; between two while it is dragged.
    property real position: 0
    // For a pager that is as high as what its pages hold.
    readonly property alias tallestPage: content.tallestPage

    Layout.fillWidth: true
    Layout.fillHeight: true
    clip: true

    // Gives each page the pager's sides, one side at a time: the pager's height may follow from its pages' widths, and
    // must not change those in turn.
    PagerContent {
        id: content

        property Component delegate

        objectName: "Content"
        x: -control.position * control.width
    }
}
