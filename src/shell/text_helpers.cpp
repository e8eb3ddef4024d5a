#include "shell/text_helpers.h"

namespace tavo {

QString 电话号打码(QString phoneNumber) {
    for (qsizetype i = 3; i <= 6 && i < phoneNumber.size(); ++i)
        phoneNumber[i] = u'*';
    return phoneNumber;
}

QString firstLetter(const QString& name) {
    return name.left(!name.isEmpty() && name.front().isHighSurrogate() ? 2 : 1);
}

QString lastLetter(const QString& name) {
    return name.right(!name.isEmpty() && name.back().isLowSurrogate() ? 2 : 1);
}

void Vtq_InputField修改调用(const ui::Field& inputField, std::function<void(const QString&)> 修改, Action 保存回调) {
    if (修改)
        inputField.onChanged(std::move(修改));
    if (!保存回调)
        return;
    inputField.onEditingFinished([=, saved = std::make_shared<QString>(inputField.text())] {
        if (!inputField.get("readOnly").toBool() && std::exchange(*saved, inputField.text()) != inputField.text())
            保存回调();
    });
}

void 检测实时保存(const ui::Field& F, std::function<void(const QString&)> A) {
    Vtq_InputField修改调用(F, {}, [F, A = std::move(A)] { A(F.text()); });
}

} // namespace tavo
