// A picture that fills its place (or fits into it, with `fit`), and a quiet placeholder until there is one. The
// placeholder's colours start as the theme has them (set in C++, where they cost no binding).
import QtQuick
import Tavo.Native

ThemedPicture {
    Accessible.role: Accessible.Graphic
}
