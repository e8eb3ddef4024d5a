// A value from 0 to 1 on a track. It emits `moved` when the user changes it.
import QtQuick
import QtQuick.Layouts
import QtQuick.Templates as T

T.Slider {
    id: control

    property color track: Theme.well
    readonly property bool stopsGestures: true

    Layout.fillWidth: true
    implicitWidth: 120
    implicitHeight: Theme.touch
    opacity: enabled ? 1 : Theme.disabledOpacity

    background: Item {
        ProgressBar { anchors.centerIn: parent; width: parent.width; height: 4; color: control.track; value: control.position }
    }
    handle: Rectangle {
        x: control.position * (control.width - width)
        y: (control.height - height) / 2
        width: 16
        height: 16
        radius: 8
        scale: control.pressed ? 1.3 : 1
        color: Theme.card
        border { width: 2; color: Theme.accent }
    }
}
