// The root of a page that lays out all of itself, its button named "返回按钮" included.
import QtQuick

Rectangle {
    id: control

    // Set by `UiBase`.
    property bool padded: false
    property bool blocked: false

    readonly property real topInset: padded ? Theme.safeTop : 0
    readonly property real bottomInset: padded ? Theme.safeBottom : 0

    width: parent.width
    height: parent.height
    color: Theme.ground

    // Beneath the content it keeps taps from the page below. While the page fades it lies above, and the content's
    // gestures wait too.
    Blocker { z: control.blocked ? 100 : 0; stopsGestures: control.blocked }
}
