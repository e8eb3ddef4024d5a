// Shows that something is under way. It turns only while it is shown.
import QtQuick
import Tavo.Native

SpinnerDots {
    id: control

    color: Theme.accent
    Accessible.role: Accessible.Indicator
    Accessible.name: "加载中"

    RotationAnimation on rotation { from: 0; to: 360; duration: 1000; loops: Animation.Infinite; running: control.visible }
}
