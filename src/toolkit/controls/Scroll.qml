// A scrolling column. On a tablet it keeps to a readable width.
import QtQuick
import QtQuick.Layouts

Flickable {
    id: control

    default property alias content: column.data
    property alias spacing: column.spacing
    property real sidePadding: Theme.gutter(width)
    property real topPadding: 4
    property real bottomPadding: Theme.margin

    Layout.fillWidth: true
    Layout.fillHeight: true
    contentHeight: column.implicitHeight + topPadding + bottomPadding
    flickableDirection: Flickable.VerticalFlick
    clip: true

    ColumnLayout {
        id: column
        x: control.sidePadding
        y: control.topPadding
        width: control.width - 2 * x
        spacing: Theme.gap
    }
}
