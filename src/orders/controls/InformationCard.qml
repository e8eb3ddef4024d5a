// The form of a wedding: when and where, and a card for each of the two people.
import QtQuick
import QtQuick.Layouts

GridLayout {
    objectName: "信息卡片"
    Layout.fillWidth: true
    columns: Theme.tablet ? 2 : 1
    rowSpacing: Theme.gap
    columnSpacing: Theme.gap

    component Person: Card {
        id: person

        property int number

        verticalPadding: 2
        spacing: 0

        CardRow {
            captionName: `联系人${person.number}昵称`
            divided: false

            BareField { objectName: `联系人${person.number}名字`; placeholderText: "姓名" }
        }
        CardRow {
            text: "电话"

            BareField {
                objectName: `联系人${person.number}电话`
                placeholderText: "联系电话"
                inputMethodHints: Qt.ImhDialableCharactersOnly
            }
        }
        CardRow {
            text: "地址"

            BareField { objectName: `联系人${person.number}地址`; placeholderText: "家庭住址" }
        }
    }

    Card {
        Layout.columnSpan: parent.columns
        verticalPadding: 2
        spacing: 0

        CardRow {
            objectName: "修改档期日期"
            text: "档期"
            divided: false
            chevron: true

            Label { objectName: "档期日期"; Layout.fillWidth: true; bold: true }
        }
        CardRow {
            objectName: "修改仪式时间"
            text: "仪式"
            chevron: true

            Label { objectName: "仪式时间"; Layout.fillWidth: true }
        }
        CardRow {
            text: "酒店"

            BareField { objectName: "酒店"; placeholderText: "酒店或场地" }
        }
    }
    Person { number: 1 }
    Person { number: 2 }
}
