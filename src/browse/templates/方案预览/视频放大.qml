import QtMultimedia
import QtQuick
import QtQuick.Layouts
import Tavo

BarePage {
    id: page

    // Kept by `VideoPlayer`.
    property url source
    property bool loading: true
    property bool playing: false
    property bool failed: false
    property string time: "00:00 / 00:00"

    readonly property bool landscape: turn.checked

    objectName: "视频放大"
    color: "black"

    VideoOutput { objectName: "画面"; anchors.fill: parent }
    Spinner { objectName: "加载"; anchors.centerIn: parent; visible: page.loading && !page.failed; size: 34; color: Theme.card }
    ViewerFailure { visible: page.failed; glyph: "videocam_off"; text: "视频无法播放" }

    GlassButton {
        objectName: "返回按钮"
        x: page.landscape ? 30 : 8
        y: page.landscape ? 8 : Theme.safeTop + 4
        glyph: "arrow_back_ios_new"
        size: 17
        text: "返回"
    }
    HeartToggle {
        objectName: "点赞心"
        anchors { right: bar.right; rightMargin: -4; bottom: bar.top; bottomMargin: 8 }
        width: 52
        height: 52
        size: 24
    }
    Rectangle {
        id: bar
        objectName: "BottomRow"
        x: page.landscape ? 35 : Theme.gutter(page.width)
        y: page.height - height - (page.landscape ? Theme.gap : Theme.safeBottom + 24)
        width: page.width - 2 * x
        height: 52
        radius: height / 2
        color: Qt.alpha(Theme.ink, 0.8)

        Blocker {}
        RowLayout {
            anchors { fill: parent; leftMargin: 4; rightMargin: 4 }
            spacing: 4

            IconButton {
                objectName: "播放暂停"
                enabled: !page.failed
                glyph: page.playing && !page.failed ? "pause" : "play_arrow"
                size: 28
                glyphColor: Theme.card
                text: page.playing ? "暂停" : "播放"
            }
            Slider { objectName: "Timeline"; enabled: !page.failed; track: Qt.alpha(Theme.card, 0.25); Accessible.name: "播放进度" }
            Label { objectName: "时长"; Layout.leftMargin: 6; text: page.time; size: Theme.tiny; color: Theme.card }
            IconButton {
                id: turn
                objectName: "横屏_竖屏"
                checkable: true
                glyph: checked ? "fullscreen_exit" : "fullscreen"
                glyphColor: Theme.card
                text: checked ? "竖屏" : "横屏"
            }
        }
    }
}
