import QtQuick
import Tavo

Page {
    PeopleList {
        objectName: "滚动页面"
        emptyGlyph: "group"
        emptyText: "没有可以选择的成员"
        delegate: PersonRow {
            id: row

            property bool owner: false

            Caption { objectName: "员工"; color: row.owner ? Qt.rgba(0, 0, 0, 0.2901961) : Theme.secondary }
        }
    }
}
