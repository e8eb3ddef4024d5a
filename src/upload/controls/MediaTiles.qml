// The upload page's tiles of one kind of media. `MediaRows` puts them in, ahead of the button that adds more.
import QtQuick

Flow {
    id: control

    property alias addText: add.text
    property string addGlyph
    // Whether its tab is chosen; only then does it show.
    property bool current: true
    // Shown on each tile.
    property string glyph
    property bool wide: false
    property int count: 0
    property int limit: 0

    readonly property int columns: (wide ? 2 : 4) * (Theme.tablet ? 2 : 1)
    readonly property real tileWidth: Math.floor((width - (columns - 1) * spacing) / columns)
    readonly property real tileHeight: wide ? Math.round(tileWidth * 0.6) : tileWidth

    property Component 素材: Tappable {
        id: tile

        width: control.tileWidth
        height: control.tileHeight
        Accessible.name: text || "素材"

        Picture { objectName: "图片"; anchors.fill: parent; radius: 10; opacity: tile.down ? 0.8 : 1 }
        Icon { anchors.centerIn: parent; name: control.glyph; size: 34; color: Theme.card }
        Rectangle {
            objectName: "遮罩"
            anchors { left: parent.left; bottom: parent.bottom; margins: 6 }
            width: name.width + 32
            height: 24
            visible: tile.text
            radius: 12
            color: Qt.alpha(Theme.ink, 0.6)

            Label {
                id: name
                objectName: "text"
                x: 9
                width: Math.min(implicitWidth, tile.width - 44)
                height: parent.height
                text: tile.text
                size: Theme.tiny
                color: Theme.card
            }
            Icon { x: parent.width - 20; y: 6; name: "edit"; size: 12; color: Theme.card }
        }
        Tappable {
            objectName: "移除"
            anchors { right: parent.right; top: parent.top; margins: -4 }
            width: 36
            height: 36
            radius: 18
            text: "移除"
            stopsGestures: true

            IconTile { anchors.centerIn: parent; size: 21; radius: 11; glyph: "close"; glyphColor: Theme.card; color: Qt.alpha(Theme.ink, 0.6) }
        }
    }

    width: parent.width
    visible: current
    spacing: 8

    Tappable {
        id: add
        objectName: "btn上传"
        width: control.tileWidth
        height: control.tileHeight
        radius: 10
        color: Theme.tint

        // The face of the button is made once its tab is first chosen, and then kept.
        Loader {
            id: face

            property bool made: false

            anchors.centerIn: parent
            active: control.current || made
            onLoaded: made = true
            sourceComponent: Column {
                spacing: 2

                Icon { anchors.horizontalCenter: parent.horizontalCenter; name: control.addGlyph; color: Theme.accent }
                Label { text: control.addText; size: Theme.tiny; color: Theme.accent }
            }
        }
    }
}
