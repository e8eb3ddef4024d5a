import QtQuick
import Tavo

Page {
    title: "跟随鼠标"
    floating: Icon {
        // On the page.
        property point centre: Qt.point(195, 300)

        objectName: "指针"
        x: centre.x - width / 2
        y: centre.y - parent.y - height / 2
        name: "favorite"
        size: 36
        color: Theme.accent
    }
}
