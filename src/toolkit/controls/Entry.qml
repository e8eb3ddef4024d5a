// A row that leads somewhere: icon, title, value and chevron. Its children stand before the chevron.
// Put entries in a `Card { padding: 0; spacing: 0 }`.
import QtQuick
import QtQuick.Layouts

Tappable {
    id: control

    default property alias trailing: extras.data
    property string glyph
    property string value
    property color textColor: Theme.ink
    property bool chevron: true

    Layout.fillWidth: true
    implicitHeight: 56
    radius: Theme.radius
    leftPadding: Theme.margin
    rightPadding: chevron ? 10 : Theme.margin

    contentItem: RowLayout {
        spacing: Theme.gap

        IconTile { visible: control.glyph; glyph: control.glyph; size: 32 }
        Label { text: control.text; color: control.textColor; Layout.maximumWidth: control.width * 0.7 }
        Caption { Layout.fillWidth: true; text: control.value; size: 14; horizontalAlignment: Text.AlignRight }
        Row { id: extras; visible: children.length > 0; spacing: 8 }
        Icon { Layout.leftMargin: -8; visible: control.chevron; name: "chevron_right"; size: 22; color: Theme.faint }
    }
}
