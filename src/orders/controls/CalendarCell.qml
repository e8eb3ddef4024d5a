// A day with its lunar subtitle and the count of its orders, or a month or a year. A grid has 42: it is kept light,
// so it stands on the bare button and draws its own pressed look, where a `Tappable` would make a background to drop.
// Its parts are disabled, which keeps them out of the search for what a finger touches: only the cell takes input.
import QtQuick
import QtQuick.Templates as T

T.AbstractButton {
    id: control

    property int place: 0
    property int columns: 7
    property alias title: number.text
    property alias subtitle: lunar.text
    property color ink: Theme.ink
    property bool selected: false
    property bool today: false
    property int orders: 0
    property alias badgeColor: badge.color
    // The count as a text, set with it, so that the script engine makes no string of it.
    property alias ordersText: count.text

    x: place % columns * width
    y: Math.floor(place / columns) * height
    focusPolicy: Qt.ClickFocus
    hoverEnabled: false
    Accessible.role: Accessible.Button
    // A day is named by its date; a month or a year has no name but its title.
    Accessible.name: objectName || title

    Rectangle {
        id: plate
        x: (control.width - width) / 2
        y: 2
        width: Math.min(control.width - 6, 60)
        height: control.height - 4
        radius: 12
        enabled: false
        visible: control.selected || control.today || control.down
        color: control.selected ? Theme.accent : control.down ? Theme.well : Theme.tint
    }
    Text {
        id: number
        objectName: "Text"
        enabled: false
        // By its width, since reading the subtitle itself would make a string for the script engine at every turn.
        y: (control.height - (lunar.implicitWidth > 0 ? 41 : 24)) / 2
        width: control.width
        horizontalAlignment: Text.AlignHCenter
        textFormat: Text.PlainText
        font.family: Theme.family
        font.pixelSize: 17
        color: control.selected ? Theme.card : control.ink
    }
    Text {
        id: lunar
        objectName: "农历"
        enabled: false
        y: number.y + 23
        width: control.width
        horizontalAlignment: Text.AlignHCenter
        textFormat: Text.PlainText
        font.family: Theme.family
        font.pixelSize: 10
        color: number.color
    }
    Rectangle {
        id: badge
        objectName: "单量"
        enabled: false
        x: plate.x + plate.width - width + 3
        width: control.orders > 99 ? 24 : 17
        height: 17
        radius: 8.5
        visible: control.orders > 0
        border.color: Theme.card

        Text {
            id: count
            y: 1
            width: badge.width
            horizontalAlignment: Text.AlignHCenter
            textFormat: Text.PlainText
            font.family: Theme.family
            font.pixelSize: 10
            color: badge.color.g > 0.8 ? Theme.ink : Theme.card
        }
    }
}
