// One of the tabs of `PillTabs`, with perhaps a quiet note after its text.
import QtQuick
import QtQuick.Layouts

Tappable {
    id: control

    property alias note: note.text

    Layout.fillWidth: true
    Layout.fillHeight: true
    Layout.preferredWidth: 1
    radius: height / 2
    checkable: true
    autoExclusive: true
    stopsGestures: true
    Accessible.role: Accessible.PageTab

    Row {
        anchors.centerIn: parent
        spacing: 4

        Label { id: label; text: control.text; size: 14; bold: control.checked; color: control.checked ? Theme.ink : Theme.secondary }
        Caption { id: note; anchors.baseline: label.baseline; visible: text; size: 11 }
    }
}
