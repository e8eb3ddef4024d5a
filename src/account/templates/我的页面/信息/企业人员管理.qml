import QtQuick
import QtQuick.Layouts
import Tavo

Page {
    id: page

    // A plain member sees the member list alone.
    property bool managing: true

    title: managing ? "企业人员管理" : "企业成员"

    floating: Rectangle {
        objectName: "加载中"
        anchors.fill: parent
        color: Theme.ground

        Blocker { stopsGestures: false }
        Spinner { x: (parent.width - width) / 2; y: parent.height * 0.4 }
    }

    Row {
        objectName: "按钮切换标题组"
        Layout.alignment: Qt.AlignHCenter
        Layout.bottomMargin: 6
        visible: page.managing
        spacing: 28

        Tab { objectName: "成员"; text: "成员" }
        Tab { objectName: "申请加入"; text: "申请加入" }
        Tab { objectName: "离职交接"; text: "离职交接" }
    }
    Pager {
        objectName: "滑动组件"

        PeopleList {
            objectName: "成员列表"
            emptyGlyph: "group"
            emptyText: "还没有成员"
            delegate: PersonRow {
                id: member

                // Each mark is made only for the person that it names: a hidden item costs as much as a shown one.
                property bool owner: false
                property bool materialManager: false

                tags: Loader {
                    visible: active
                    active: member.materialManager
                    sourceComponent: Tag { objectName: "素材管理员"; text: "素材管理员"; tone: Theme.income }
                }

                Loader { visible: active; active: member.owner; sourceComponent: Tag { objectName: "所有者"; text: "所有者" } }
                Caption { objectName: "职位"; visible: !member.owner }
                Icon { Layout.rightMargin: -6; visible: member.enabled; name: "more_vert"; size: 20; color: Theme.faint }
            }

            Rectangle {
                objectName: "提示"
                Layout.fillWidth: true
                Layout.bottomMargin: 10
                // Not the text's implicit height, which would have it laid out once more on a single line.
                implicitHeight: hint.contentHeight + 2 * Theme.gap
                radius: Theme.radius
                color: Theme.tint

                Label {
                    id: hint
                    anchors { left: parent.left; right: close.left; leftMargin: Theme.margin; verticalCenter: parent.verticalCenter }
                    size: Theme.small
                    color: Theme.accent
                    wrapMode: Text.Wrap
                    text: "邀请同事：请对方注册账号，用所有者的手机号申请加入企业，管理员同意后即可一起工作。"
                }
                IconButton {
                    id: close
                    objectName: "关闭提示"
                    anchors { right: parent.right; verticalCenter: parent.verticalCenter }
                    glyph: "close"
                    glyphColor: Theme.accent
                    size: 18
                    text: "关闭提示"
                }
            }
        }
        PeopleList {
            objectName: "申请列表"
            emptyGlyph: "person_add"
            emptyText: "暂时没有人申请加入"
            delegate: PersonRow {
                Label { text: "去处理"; size: Theme.small; color: Theme.accent }
            }
        }
        PeopleList {
            objectName: "离职列表"
            emptyGlyph: "assignment_ind"
            emptyText: "没有待交接的客户资料"
            delegate: PersonRow {
                Label { text: "移交客户"; size: Theme.small; color: Theme.accent }
            }
        }
    }
}
