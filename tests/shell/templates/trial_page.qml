import QtQuick
import Tavo

Page {
    Row {
        objectName: "tabs"

        Tab { text: "first" }
        Tab { text: "second" }
    }
    Pager {
        objectName: "pager"

        List { objectName: "list"; emptyText: "page one" }
        Label { text: "page two" }
    }
}
