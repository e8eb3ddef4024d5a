// The frame of a recycling list or grid; `ui::List` puts the cells in.
import QtQuick
import QtQuick.Layouts

Flickable {
    id: control

    property int columns: 1
    property real spacing: Theme.gap
    property real sidePadding: columns > 1 ? Theme.margin : Theme.gutter(width)
    property real topPadding: 4
    property real bottomPadding: Theme.margin
    property alias emptyText: empty.text
    property alias emptyGlyph: empty.glyph

    // Kept by `ui::List`: the number of rows (-1 before the first fill) and where the first of them lies.
    property int count: -1
    property real start: 0

    Layout.fillWidth: true
    Layout.fillHeight: true
    topMargin: topPadding - start
    bottomMargin: bottomPadding
    flickableDirection: Flickable.VerticalFlick
    maximumFlickVelocity: 5000
    clip: true
    Accessible.role: Accessible.List

    EmptyState {
        id: empty
        objectName: "空状态"
        parent: control
        x: (control.width - width) / 2
        y: Math.max(12, (control.height - height) * 0.4)
        visible: control.count === 0
        text: "暂无内容"
    }
}
