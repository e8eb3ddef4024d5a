// The scrolling column, named "分类", into which a panel puts its chip bars. It is no layout, since a bar's height
// depends on its width.
import QtQuick
import QtQuick.Layouts

Flickable {
    id: control

    Layout.fillWidth: true
    Layout.fillHeight: true
    contentHeight: bars.height
    flickableDirection: Flickable.VerticalFlick
    clip: true

    Column {
        id: bars
        objectName: "分类"
        x: Theme.margin
        width: control.width - 2 * x
        topPadding: Theme.margin
        bottomPadding: Theme.margin
        spacing: 22
    }
    EmptyState { x: (control.width - width) / 2; y: 120; visible: !bars.children.length; glyph: "sell"; text: "这个业务还没有标签" }
}
