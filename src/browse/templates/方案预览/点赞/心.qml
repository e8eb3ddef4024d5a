import QtQuick
import Tavo

// A point, around which the heart grows.
Item {
    objectName: "心"
    z: 10

    Item {
        objectName: "tu"

        // Drawn at its largest and scaled down, so that it stays sharp.
        Icon { anchors.centerIn: parent; name: "favorite"; size: 88; scale: 1 / 2.2; color: Theme.heart }
    }
}
