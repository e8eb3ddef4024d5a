// A page that shows one packaged text.
import QtQuick

Page {
    property string 文档路径

    color: Theme.card
    floating: BusyVeil { objectName: "加载中"; visible: true }

    Scroll {
        sidePadding: Theme.gutter(width) + 6
        topPadding: Theme.gap
        bottomPadding: 32

        // In its column from the start, under the veil: a column leaves a hidden child at no width, where the text
        // would wrap at every character before it got its width.
        LegalText { objectName: "c" }
    }
}
