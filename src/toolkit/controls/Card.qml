// A white card whose children stand in a column.
import QtQuick
import QtQuick.Layouts

Rectangle {
    default property alias content: column.data
    property real padding: Theme.margin
    property real verticalPadding: padding
    property alias spacing: column.spacing

    Layout.fillWidth: true
    implicitHeight: column.implicitHeight + 2 * verticalPadding
    radius: Theme.radius
    color: Theme.card

    ColumnLayout {
        id: column
        x: parent.padding
        y: parent.verticalPadding
        width: parent.width - 2 * x
        spacing: Theme.gap
    }
}
