import QtQuick
import QtQuick.Layouts
import Tavo

Item {
    anchors.fill: parent

    component Shortcuts: Row { Layout.fillWidth: true; Layout.leftMargin: -8; Layout.rightMargin: -8; Layout.bottomMargin: -6 }

    component Shortcut: Tappable {
        id: shortcut

        property alias glyph: tile.glyph

        width: parent.width / 4
        height: 80
        radius: 12

        IconTile { id: tile; anchors.horizontalCenter: parent.horizontalCenter; y: 5; size: 44 }
        Label { anchors.horizontalCenter: parent.horizontalCenter; y: 55; text: shortcut.text; size: Theme.tiny }
    }

    component Sum: Item {
        property alias name: amount.objectName
        property alias text: caption.text

        Layout.fillWidth: true
        implicitWidth: 1
        implicitHeight: 50

        MarkupLabel {
            id: amount
            height: 30
            size: 19
            bold: true
            transformOrigin: Item.Left
            scale: Math.min(1, parent.width / Math.max(1, implicitWidth))
        }
        Caption { id: caption; y: 31; size: Theme.tiny }
    }

    Rectangle {
        property real stretch: 0

        objectName: "背景图"
        y: -Theme.safeTop
        width: parent.width
        height: Theme.safeTop + 270 + stretch
        gradient: Gradient {
            GradientStop { position: 0; color: "#FAD9DF" }
            GradientStop { position: 1; color: Theme.ground }
        }
    }
    Scroll {
        objectName: "Content"
        anchors.fill: parent

        Item {
            Layout.fillWidth: true
            implicitHeight: 118

            IconButton { objectName: "进入设置页面"; x: parent.width - 34; glyph: "settings"; text: "设置" }
            Tappable {
                objectName: "个人信息编辑"
                y: 42
                width: parent.width
                height: 72
                radius: Theme.radius
                leftPadding: 4
                text: "个人信息"

                contentItem: RowLayout {
                    spacing: 14

                    Avatar { objectName: "第一个昵称字"; size: 60; color: Theme.card }
                    Column {
                        Layout.fillWidth: true

                        Label { objectName: "昵称"; width: parent.width; size: 20; bold: true }
                        Caption { objectName: "职位详情"; width: parent.width; elide: Text.ElideMiddle }
                    }
                    Icon { name: "chevron_right"; color: Theme.faint }
                }
            }
        }
        Card {
            RowLayout {
                spacing: 8

                CardTitle { objectName: "Main标题" }
                Caption { objectName: "月份显示"; size: Theme.tiny; visible: period.checked }
                Spacer {}
                Tappable {
                    id: period
                    objectName: "年月切换"
                    Layout.topMargin: -10
                    Layout.bottomMargin: -10
                    implicitWidth: 88
                    implicitHeight: Theme.touch
                    checkable: true
                    text: "按月统计"
                    background: null

                    Rectangle { y: 8; width: 88; height: 28; radius: 14; color: period.down ? Theme.well : Theme.ground }
                    Rectangle {
                        x: period.checked ? 0 : 44
                        y: 8
                        width: 44
                        height: 28
                        radius: 14
                        color: Theme.accent

                        // A tap on the chosen half changes nothing.
                        MouseArea { anchors { fill: parent; topMargin: -8; bottomMargin: -8 } }
                    }
                    Repeater {
                        model: ["月", "年"]

                        Label {
                            required property int index
                            required property string modelData

                            x: 44 * index
                            width: 44
                            height: period.height
                            horizontalAlignment: Text.AlignHCenter
                            text: modelData
                            size: Theme.tiny
                            bold: period.checked === (index === 0)
                            color: bold ? Theme.card : Theme.secondary
                        }
                    }
                }
            }
            RowLayout {
                spacing: 8

                Sum { name: "签单金额"; text: "签单金额" }
                Sum { name: "意向金额"; text: "意向金额" }
                Sum { objectName: "收入"; name: "收入金额"; text: "收入金额" }
            }
        }
        Card {
            spacing: 8

            CardTitle { text: "我的订单" }
            Shortcuts {
                objectName: "四大类"

                Shortcut { glyph: "person_search"; text: "意向客户" }
                Shortcut { glyph: "task"; text: "已签单" }
                Shortcut { glyph: "brush"; text: "场布设计" }
                Shortcut { glyph: "verified"; text: "完成订单" }
            }
        }
        Card {
            spacing: 8

            CardTitle { text: "方案管理" }
            Shortcuts {
                Shortcut { objectName: "上传方案"; glyph: "cloud_upload"; text: "上传方案" }
                Shortcut { objectName: "公司方案"; glyph: "photo_library"; text: "公司方案" }
                Shortcut { objectName: "标签业务编辑"; glyph: "sell"; text: "标签业务" }
                Shortcut { objectName: "传输列表"; glyph: "swap_vert"; text: "传输列表" }
            }
        }
        Card {
            spacing: 8

            RowLayout {
                CardTitle { Layout.fillWidth: true; text: "小程序" }
                Button {
                    objectName: "分享小程序"
                    Layout.margins: -10
                    kind: "link"
                    size: Theme.small
                    glyph: "send"
                    text: "发给客户"
                }
            }
            Shortcuts {
                Shortcut { objectName: "预览小程序"; glyph: "visibility"; text: "预览" }
                Shortcut { objectName: "打开小程序后台"; glyph: "storefront"; text: "管理" }
                Shortcut { objectName: "打开分享记录"; glyph: "share"; text: "分享记录" }
                Shortcut { objectName: "打开客户点赞记录"; glyph: "favorite"; text: "客户点赞" }
            }
        }
    }
}
