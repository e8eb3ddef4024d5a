/*
 * Fills the popup, lets the user confirm while the field has text, and reports the name if it
 * differs from the default.
 */
#include "upload/name_popup.h"

namespace tavo {

标签信息修改与创建全屏弹窗::标签信息修改与创建全屏弹窗(const Lifetime& owner, const QString& 标题,
                                                       const QString& 默认值, Named 完成回调,
                                                       const QString& inputField提示)
    : Popup("我的页面/我的上传/标签信息弹窗") {
    标题t.setText(标题);
    inputField.set("placeholderText", inputField提示.isEmpty() ? "请输入..." : "请输入" + inputField提示 + "名称...");
    inputField.setText(默认值);
    确认.setEnabled(!默认值.isEmpty());
    inputField.onChanged([this](const QString& text) { 确认.setEnabled(!text.isEmpty()); });

    // The button and the field's accepted signal share this handler. It repeats the empty check
    // because the signal does not pass through the button, and isOpen stops a second confirmation
    // from reporting twice.
    const auto confirm = [this, 默认值, report = owner.guard(std::move(完成回调))] {
        const QString name = inputField.text();
        if (name.isEmpty() || !isOpen())
            return;
        close();
        if (name != 默认值)
            report(name);
    };
    确认.onClick(confirm);
    inputField.on("accepted", confirm);
    取消.onClick([this] { close(); });
    inputField.focus();
}

} // namespace tavo
