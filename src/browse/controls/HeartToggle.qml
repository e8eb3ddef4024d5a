// The like toggle, for use over a picture.
GlassButton {
    text: "喜欢"
    checkable: true
    glyph: checked ? "favorite" : "favorite_border"
    glyphColor: checked ? Theme.heart : Theme.card
    color: checked ? Theme.card : Theme.scrim
}
