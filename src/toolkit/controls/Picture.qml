// A picture that fills its place (or fits into it, with `fit`), and a quiet placeholder until there is one.
import QtQuick
import Tavo.Native

PictureItem {
    placeholder: Theme.well
    glyphColor: Qt.alpha(Theme.faint, 0.5)
    Accessible.role: Accessible.Graphic
}
