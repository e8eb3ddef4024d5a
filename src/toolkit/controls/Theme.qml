// The look of the whole app. Templates take every colour, size and gap from here.
pragma Singleton
import QtQuick

QtObject {
    readonly property color accent: "#CF3F55"
    readonly property color tint: "#FCECEE"
    readonly property color ground: "#F7F5F4"
    readonly property color card: "#FFFFFF"
    readonly property color well: "#EEEAE8"
    readonly property color ink: "#26211F"
    readonly property color secondary: "#766E6A"
    readonly property color faint: "#A9A19D"
    readonly property color hairline: "#ECE8E6"
    readonly property color income: "#1F8A5B"
    readonly property color heart: "#FF7474"
    readonly property color scrim: "#66000000"
    readonly property color press: "#14000000"

    readonly property string family: "Noto Sans CJK SC"
    readonly property string iconFamily: "Material Icons"
    readonly property int tabTitle: 22
    readonly property int pageTitle: 17
    readonly property int cardTitle: 16
    readonly property int body: 15
    readonly property int small: 13
    readonly property int tiny: 12

    readonly property int margin: 16
    readonly property int gap: 12
    readonly property int radius: 14
    readonly property int sheetRadius: 20
    readonly property int buttonHeight: 48
    readonly property int barHeight: 52
    readonly property int touch: 44
    readonly property real disabledOpacity: 0.4

    // Set by the window.
    property real canvasWidth: 390
    property real safeTop: 16
    property real safeBottom: 0

    readonly property bool tablet: canvasWidth >= 600

    // The side margin that keeps a column of text or a form readable within this width.
    function gutter(width: real): real {
        return Math.max(margin, (width - 680) / 2)
    }
}
