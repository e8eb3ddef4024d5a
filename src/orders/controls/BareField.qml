// A field without a box, for a form's rows and titles. A bare `Field` hides its box; this one makes none, since a form
// has a dozen of them.
import QtQuick

Field {
    bare: true
    background: null
}
