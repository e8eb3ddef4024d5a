// The orders of the day that a calendar above has selected.
List {
    objectName: "当日档期列表"
    columns: Theme.tablet ? 2 : 1
    topPadding: Theme.gap
    bottomPadding: 84
    emptyGlyph: "event_available"
    emptyText: "这一天还没有订单"
}
