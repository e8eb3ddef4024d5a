// Takes the spare width of a row.
import QtQuick
import QtQuick.Layouts

Item {
    Layout.fillWidth: true
}
