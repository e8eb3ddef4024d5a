// A field without a box, for a form's rows and titles: a `Field` that makes no box, no icon and no padding, since a
// form has a dozen of them.
import QtQuick
import QtQuick.Layouts
import Tavo.Native

BareFieldItem {
    Layout.fillWidth: true
    Accessible.name: placeholderText || objectName
}
