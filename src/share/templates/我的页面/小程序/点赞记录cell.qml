import QtQuick
import Tavo

// Placed by hand, to whole pixels as a row of layouts would place them: a layout's polish costs more than the row.
Item {
    id: row

    readonly property real inset: 14
    readonly property real inner: height - 2 * inset

    implicitHeight: 78

    Tappable { objectName: "进入查看"; anchors.fill: parent; radius: Theme.radius; color: Theme.card; text: nickname.text }
    Picture { objectName: "头像"; x: row.inset; y: row.inset + Math.round((row.inner - height) / 2); width: 48; height: 48; radius: 24; glyph: "person" }
    Column {
        x: row.inset + 48 + Theme.gap
        y: row.inset + Math.round((row.inner - height) / 2)
        width: side.x - Theme.gap - x
        spacing: 2

        CardTitle { id: nickname; objectName: "微信昵称"; width: parent.width; size: Theme.body }
        Caption { objectName: "手机号"; width: parent.width; visible: text }
    }
    Column {
        id: side

        // As wide as the wider of its lines, each taken up to a whole pixel.
        readonly property real span: Math.max(Math.ceil(likes.width), time.width)

        x: row.width - row.inset - span
        y: row.inset + Math.round((row.inner - height) / 2)
        spacing: 4

        Row {
            id: likes
            x: side.span - Math.ceil(width)
            spacing: 4

            Icon { anchors.verticalCenter: parent.verticalCenter; name: "favorite"; size: 16; color: count.color }
            Label { id: count; objectName: "点赞数量"; bold: true; color: text === "0" ? Theme.faint : Theme.accent }
        }
        Caption { id: time; objectName: "点赞时间"; width: Math.ceil(implicitWidth); size: Theme.tiny }
    }
}
