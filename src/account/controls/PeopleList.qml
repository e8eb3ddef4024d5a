// A scrolling list of people, each stamped into "名单" from `delegate`. Its own children stand above them.
import QtQuick
import QtQuick.Layouts

Scroll {
    id: control

    default property alias header: above.data
    property alias delegate: rows.delegate
    property alias emptyText: empty.text
    property alias emptyGlyph: empty.glyph

    spacing: 0

    ColumnLayout { id: above; Layout.fillWidth: true; spacing: 0 }
    ColumnLayout {
        id: rows

        property Component delegate

        objectName: "名单"
        Layout.fillWidth: true
        spacing: 10
    }
    EmptyState {
        id: empty
        objectName: "空状态"
        Layout.alignment: Qt.AlignHCenter
        Layout.preferredWidth: 260
        Layout.topMargin: control.height * 0.3
        visible: rows.children.length === 0
    }
}
