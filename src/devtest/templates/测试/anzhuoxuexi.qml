import QtQuick
import QtQuick.Layouts
import Tavo

Page {
    title: "图片加载"

    Scroll {
        Picture { objectName: "ImageView"; Layout.fillWidth: true; implicitHeight: width * 0.75; radius: Theme.radius; fit: true }
        Button { objectName: "btn"; Layout.fillWidth: true; text: "从相册选择" }
        Card {
            Field { objectName: "图片地址"; glyph: "link"; placeholderText: "图片的网址" }
            Button { objectName: "加载地址"; Layout.fillWidth: true; kind: "tint"; text: "从网址加载" }
        }
    }
}
