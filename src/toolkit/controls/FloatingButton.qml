// The round accent button in the lower right corner of a list.
IconButton {
    anchors { right: parent.right; bottom: parent.bottom; margins: Theme.margin }
    implicitWidth: 54
    implicitHeight: 54
    glyph: "add"
    glyphColor: Theme.card
    color: Theme.accent
}
