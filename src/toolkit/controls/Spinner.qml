// Shows that something is under way. It turns only while it is shown.
import QtQuick

Item {
    id: control

    property color color: Theme.accent
    property int size: 28

    implicitWidth: size
    implicitHeight: size
    Accessible.role: Accessible.Indicator
    Accessible.name: "加载中"

    Repeater {
        model: 8

        Rectangle {
            required property int index

            x: (control.size - width) * (0.5 + 0.5 * Math.sin(index * Math.PI / 4))
            y: (control.size - height) * (0.5 - 0.5 * Math.cos(index * Math.PI / 4))
            width: control.size / 5
            height: width
            radius: width / 2
            color: control.color
            opacity: (index + 1) / 8
        }
    }
    RotationAnimation on rotation { from: 0; to: 360; duration: 1000; loops: Animation.Infinite; running: control.visible }
}
