// The heading of a card or a section.
Label {
    size: Theme.cardTitle
    bold: true
}
