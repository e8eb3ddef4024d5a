// A tag category on the editor: its name, its tools, its switch and its values, which unfold.
import QtQuick
import QtQuick.Layouts
import Tavo.Native

Rectangle {
    id: card

    // A built-in category can be neither renamed nor deleted, and takes no values of the enterprise's own.
    property bool builtIn: false
    // Set once the card has its values: the hint for a card without any is made only for one that has none.
    property bool filled: false
    default property alias tools: tools.data

    width: parent.width
    height: values.y + (values.visible ? values.height + 14 : hint.active ? hint.height + 14 : 4)
    radius: Theme.radius
    color: Theme.card

    RowLayout {
        x: Theme.gap
        y: 6
        width: card.width - 2 * x
        spacing: 0

        Tappable {
            id: unfolded
            objectName: "展开"
            Layout.fillWidth: true
            implicitHeight: Theme.touch
            radius: 8
            checkable: true
            checked: true
            Accessible.name: name.text

            contentItem: RowLayout {
                spacing: 4

                Icon {
                    objectName: "展开图标"
                    name: "chevron_right"
                    size: 22
                    color: Theme.secondary
                    rotation: unfolded.checked ? -90 : 90

                    Behavior on rotation { NumberAnimation { duration: 280 } }
                }
                CardTitle { id: name; objectName: "name"; Layout.fillWidth: !card.builtIn }
                // A hidden item costs as much to make as a shown one, so this is made only where it shows.
                Loader {
                    Layout.fillWidth: true
                    visible: active // An empty one would still take the row's gap and a share of its width.
                    active: card.builtIn
                    sourceComponent: Label { text: "（默认分类）"; size: 14; color: "#99000000" }
                }
            }
        }
        RowLayout { id: tools; spacing: 0; visible: children.length > 0 }
        Switch { id: shown; objectName: "显示"; Layout.leftMargin: 6; text: "显示分类" }
    }
    Flow {
        id: values

        // A value's name elides only when it is longer than its chip can be: the page sets the names once the chips
        // are made, and a text that elides is laid out again when its width follows.
        property Component 子标签: Rectangle {
            width: content.width + 16
            height: 36
            radius: 18
            color: Theme.ground

            Row {
                id: content
                x: 14

                Label { objectName: "name"; width: Math.min(implicitWidth, 200); height: 36; rightPadding: 2; size: Theme.small; elide: implicitWidth > 200 ? Text.ElideRight : Text.ElideNone }
                IconButton { objectName: "编辑"; width: 32; height: 36; glyph: "edit"; size: 15; glyphColor: Theme.secondary; text: "修改标签" }
                IconButton { objectName: "删除"; width: 32; height: 36; glyph: "close"; size: 16; glyphColor: Theme.secondary; text: "删除标签" }
            }
        }
        // A built-in value can be neither renamed nor deleted, so it goes without the buttons; and its text elides as
        // the other values' do. Only the page's first built-in value is made from this: the others are its twins
        // (`PillLabelItem::twin`), which take its height, radius, colour, padding and widest text and nothing more,
        // so whatever else is set here must be set there too.
        property Component 默认子标签: PillLabel { height: 36; radius: 18; color: Theme.ground; padding: 14; maximumTextWidth: 200 }

        objectName: "ALL子标签"
        x: Theme.gap
        y: Theme.touch + 8
        width: card.width - 2 * x
        visible: unfolded.checked && children.length > 0
        opacity: shown.checked ? 1 : 0.35
        spacing: 8
    }
    Loader {
        id: hint
        x: 38
        y: values.y
        active: card.filled && unfolded.checked && values.children.length === 0
        sourceComponent: Caption { text: "还没有标签，点按 + 添加" }
    }
}
