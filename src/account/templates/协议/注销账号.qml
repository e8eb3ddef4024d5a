import QtQuick
import QtQuick.Layouts
import Tavo

Page {
    title: "注销账号"
    color: Theme.card
    floating: BusyVeil { objectName: "加载中" }

    ColumnLayout {
        objectName: "流程1"
        spacing: 0

        Scroll {
            id: notice
            objectName: "滚动阅读"
            sidePadding: Theme.gutter(width) + 6
            topPadding: Theme.gap
            // The button waits for a scroll, so there must be something to scroll on any screen. The text's implicit
            // height would have it laid out once more on a single line, at every layout.
            bottomPadding: Math.max(Theme.margin, height + Theme.touch - words.contentHeight)

            LegalText { id: words; objectName: "须知" }
        }
        Divider {}
        Footer {
            Button { objectName: "阅读完成"; Layout.fillWidth: true; enabled: false; text: enabled ? "我已阅读，下一步" : "请阅读到底部" }
        }
    }
    FormScroll {
        objectName: "流程2"
        visible: false
        glyph: "no_accounts"
        heading: "验证身份"
        explanation: "注销后无法恢复，请确认是您本人在操作"

        CardTitle { objectName: "已发"; Layout.fillWidth: true; Layout.preferredHeight: 48; wrapMode: Text.Wrap }
        CodeField { Layout.topMargin: Theme.margin; fieldName: "输入的验证码"; buttonName: "获取验证码" }
        Button { objectName: "提交注销"; Layout.fillWidth: true; Layout.topMargin: 28; text: "提交注销" }
    }
}
