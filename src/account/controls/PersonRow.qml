// A person's card: avatar, nickname and phone. Its children stand at the right.
import QtQuick
import QtQuick.Layouts

Tappable {
    id: control

    default property alias trailing: extras.data
    // Stand beside the nickname.
    property alias tags: marks.data

    Layout.fillWidth: true
    implicitHeight: 70
    leftPadding: Theme.margin
    rightPadding: Theme.margin
    radius: Theme.radius
    color: Theme.card
    dimsWhenDisabled: false
    Accessible.name: nickname.text

    contentItem: RowLayout {
        spacing: Theme.gap

        Avatar { objectName: "头像"; size: 42 }
        Column {
            objectName: "信息"
            Layout.fillWidth: true
            spacing: 1

            Row {
                width: parent.width
                spacing: 6

                CardTitle { id: nickname; objectName: "昵称"; width: Math.min(implicitWidth, parent.width - marks.width - 6) }
                Row { id: marks; anchors.verticalCenter: parent.verticalCenter }
            }
            Caption { objectName: "tel"; width: parent.width }
        }
        RowLayout { id: extras; Layout.fillWidth: false; spacing: 6 }
    }
}
