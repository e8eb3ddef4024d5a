import QtQuick
import Tavo

ShareBlock {
    title: "文字"
    glyph: "notes"
    hint: "请输入文字"

    TextArea { objectName: "文字输入"; placeholderText: "写下想对新人说的话" }
}
