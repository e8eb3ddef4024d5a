import QtQuick
import Tavo

Tappable {
    id: row

    property bool unread: false

    implicitHeight: body.y + body.implicitHeight + 14
    radius: Theme.radius
    color: unread ? Theme.card : "#FBFAF9"
    Accessible.name: title.text

    Rectangle { objectName: "阴影"; y: 2; z: -2; width: row.width; height: row.height; radius: row.radius; color: "#0D26211F"; visible: row.unread }
    Rectangle {
        objectName: "昵称圆圈"
        x: Theme.margin
        y: 15
        width: 42
        height: 42
        radius: 21
        color: row.unread ? Theme.tint : Theme.well

        Label {
            objectName: "昵称"
            anchors.centerIn: parent
            size: text === "系统" ? Theme.small : 18
            color: row.unread ? Theme.accent : Theme.secondary
        }
        Rectangle { x: 32; width: 11; height: 11; radius: 6; color: Theme.accent; border { width: 2; color: Theme.card } visible: row.unread }
    }
    Label {
        id: title
        objectName: "标题"
        x: 70
        y: 13
        width: time.x - x - 8
        bold: row.unread
        color: row.unread ? Theme.ink : Theme.secondary
    }
    Caption {
        id: time
        objectName: "时间"
        anchors { right: parent.right; rightMargin: Theme.margin; baseline: title.baseline }
        size: Theme.tiny
    }
    Caption { id: body; objectName: "内容"; x: title.x; y: 39; width: row.width - x - Theme.margin; wrapMode: Text.Wrap; maximumLineCount: 3 }
}
