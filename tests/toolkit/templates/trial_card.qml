import QtQuick
import Tavo

Card {
    Label { objectName: "title"; text: "ready" }
}
