import Tavo.Share

// The avatar, the nickname over the phone, and the likes over the time, placed by the row itself: made of labels,
// positioners and bindings here, the row cost a page several times as much.
VisitorRowItem {}
