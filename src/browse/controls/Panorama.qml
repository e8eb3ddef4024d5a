// A perspective view from within a sphere that carries `picture`; `PanoramaPalyer` moves the camera.
import QtQuick
import Tavo.Native

Item {
    id: control

    property alias picture: texture.picture
    property bool loading: true

    // In degrees. `spin` turns the sphere, and `cameraZ` moves the camera off its centre, in radii.
    property real yaw: 0
    property real pitch: 0
    property real fieldOfView: 120
    property real spin: 0
    property real cameraZ: 0

    Accessible.role: Accessible.Graphic
    Accessible.name: "全景图"

    // Where no shader can run, the picture itself stands in.
    PictureItem { id: texture; anchors.fill: parent; visible: GraphicsInfo.api === GraphicsInfo.Software }
    ShaderEffect {
        readonly property Item source: texture
        readonly property real aspect: width / Math.max(height, 1)
        readonly property real fieldOfView: control.fieldOfView
        readonly property real yaw: control.yaw
        readonly property real pitch: control.pitch
        readonly property real spin: control.spin
        readonly property real cameraZ: control.cameraZ

        anchors.fill: parent
        visible: !texture.empty
        fragmentShader: "qrc:/browse/shaders/panorama.frag.qsb"
    }
    Spinner { objectName: "加载"; anchors.centerIn: parent; visible: control.loading; size: 34; color: Theme.card }
    ViewerFailure { objectName: "预览空"; visible: texture.empty && !control.loading; glyph: "panorama_photosphere"; text: "全景图加载失败" }
}
