import QtQuick
import QtQuick.Layouts
import Tavo

ShareBlock {
    title: "图文"
    glyph: "image"
    hint: "请选择图片"

    Tappable {
        objectName: "进入选图btn"
        Layout.fillWidth: true
        Layout.bottomMargin: 8
        implicitHeight: picture.empty ? 132 : Math.min(width / picture.aspect, 380)
        text: "选择图片"

        PickedPicture {
            id: picture
            objectName: "图片"
            anchors.fill: parent
            glyph: "add_photo_alternate"
            placeholder: Theme.ground
            opacity: parent.down ? 0.8 : 1
        }
    }
    TextArea { objectName: "文字"; minimumHeight: 48; placeholderText: "为这张图写一句说明" }
}
