// An endless wheel of texts that snaps to the one in the middle.
import QtQuick
import QtQuick.Layouts

PathView {
    id: control

    readonly property real rowHeight: Theme.touch
    readonly property bool stopsGestures: true
    property int target: 0

    function jumpToTarget() {
        highlightMoveDuration = 0
        positionViewAtIndex(target, PathView.SnapPosition)
        currentIndex = target
        highlightMoveDuration = 150
    }

    Layout.fillWidth: true
    implicitHeight: 5 * rowHeight
    pathItemCount: Math.min(count, 7)
    preferredHighlightBegin: 0.5
    preferredHighlightEnd: 0.5
    highlightMoveDuration: 150
    snapMode: PathView.SnapToItem
    dragMargin: width
    clip: true

    path: Path {
        startX: control.width / 2
        startY: (control.height - control.pathItemCount * control.rowHeight) / 2

        PathLine { relativeX: 0; relativeY: control.pathItemCount * control.rowHeight }
    }

    delegate: Label {
        required property int index
        required property string modelData
        readonly property bool chosen: PathView.isCurrentItem

        width: control.width
        height: control.rowHeight
        horizontalAlignment: Text.AlignHCenter
        text: modelData
        size: chosen ? 18 : Theme.body
        color: chosen ? Theme.ink : Theme.secondary
        opacity: Math.max(0.25, 1.2 - Math.abs(y + height / 2 - control.height / 2) / (2.4 * height))

        MouseArea {
            anchors.fill: parent
            onClicked: control.currentIndex = parent.index
            onWheel: wheel => wheel.angleDelta.y > 0 ? control.decrementCurrentIndex() : control.incrementCurrentIndex()
        }
    }
}
