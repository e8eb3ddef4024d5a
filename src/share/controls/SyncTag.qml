// Tells whether something of the storefront has been published since it last changed.
Tag {
    property bool synced: false

    text: synced ? "已同步" : "未同步"
    tone: synced ? Theme.income : Theme.accent
}
