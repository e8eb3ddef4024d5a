import QtQuick
import QtQuick.Layouts
import Tavo

Page {
    title: "原生调用"

    component Option: RowLayout {
        property alias name: toggle.objectName
        property alias text: toggle.text

        Label { Layout.fillWidth: true; text: toggle.text }
        Switch { id: toggle }
    }

    Scroll {
        Card {
            padding: 0
            spacing: 0

            Entry { objectName: "cesgu"; glyph: "image"; text: "图片加载" }
            Entry { objectName: "测试调用java"; glyph: "code"; text: "调用测试类" }
            Entry { objectName: "得到视频信息与第1帧数的图片"; glyph: "movie"; text: "选择视频" }
            Entry { objectName: "跳转到推送设置"; glyph: "settings"; text: "系统通知设置" }
            Entry { objectName: "本地推送"; glyph: "notifications"; text: "本地推送" }
            Entry { objectName: "后台上传"; glyph: "cloud_upload"; text: "后台上传缓存" }
            Entry { objectName: "系统版本"; glyph: "android"; text: "支持通知渠道"; chevron: false; enabled: false; dimsWhenDisabled: false }
        }
        Card {
            spacing: 4

            CardTitle { text: "状态栏" }
            Option { name: "显示隐藏"; text: "隐藏" }
            Option { name: "字颜色"; text: "浅色文字" }
            Option { name: "底部背景颜色"; text: "黑色背景" }
            RowLayout {
                Field { objectName: "底部颜色RGB"; placeholderText: "#RRGGBB" }
                Button { objectName: "底部背景颜色透明"; kind: "tint"; text: "透明" }
            }
        }
    }
}
