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
    property string emptyText: "暂无内容"
    property string emptyGlyph: "inbox"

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

    // Made only while there is nothing to show, which most lists never come to.
    Loader {
        parent: control
        x: (control.width - width) / 2
        y: Math.max(12, (control.height - height) * 0.4)
        active: control.count === 0

        sourceComponent: EmptyState { objectName: "空状态"; glyph: control.emptyGlyph; text: control.emptyText }
    }
}
