// The app's mark: a heart on the accent colour.
IconTile {
    size: 64
    glyph: "favorite"
    glyphColor: Theme.card
    color: Theme.accent
}
