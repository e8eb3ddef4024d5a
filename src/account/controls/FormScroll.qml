// A narrow, scrolling form under an icon, a heading and a line of explanation.
import QtQuick
import QtQuick.Layouts

Scroll {
    id: control

    property alias glyph: tile.glyph
    property alias heading: heading.text
    property alias explanation: explanation.text

    sidePadding: Math.max(32, (width - 400) / 2)
    topPadding: Theme.tablet ? 120 : Theme.gap
    spacing: 0

    IconTile { id: tile; size: 56 }
    Label { id: heading; Layout.fillWidth: true; Layout.topMargin: 16; size: 24; bold: true }
    Caption { id: explanation; Layout.fillWidth: true; Layout.topMargin: 2; Layout.bottomMargin: 26; size: 14; wrapMode: Text.Wrap }
}
