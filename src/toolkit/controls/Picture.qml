// A picture that fills its place (or fits into it, with `fit`), and a quiet placeholder until there is one.
import QtQuick
import Tavo.Native

PictureItem {
    id: control

    property string glyph: "image"
    property color placeholder: Theme.well

    Accessible.role: Accessible.Graphic

    Rectangle {
        anchors.fill: parent
        visible: control.empty
        radius: control.radius
        color: control.placeholder

        Rectangle {
            anchors { left: parent.left; right: parent.right; bottom: parent.bottom }
            height: control.squareBottom ? control.radius : 0
            color: parent.color
        }
        Icon {
            anchors.centerIn: parent
            name: control.glyph
            size: Math.max(12, Math.min(40, parent.height / 2.5))
            color: Qt.alpha(Theme.faint, 0.5)
        }
    }
}
