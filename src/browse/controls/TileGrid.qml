// A grid of thumbnails.
List {
    columns: Theme.tablet ? 4 : 2
    spacing: 10
    topPadding: 8
}
