// Secondary text.
Label {
    size: Theme.small
    color: Theme.secondary
}
