// The row of main buttons at the foot of a page.
import QtQuick
import QtQuick.Layouts

Item {
    default property alias content: row.data

    Layout.fillWidth: true
    implicitHeight: row.implicitHeight + Theme.gap + Theme.margin

    RowLayout {
        id: row
        x: Theme.gutter(parent.width)
        y: Theme.gap
        width: parent.width - 2 * x
        spacing: Theme.gap
    }
}
