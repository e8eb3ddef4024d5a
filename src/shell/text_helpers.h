// Small services for the texts that pages show and edit.
#pragma once

#include "toolkit/controls.h"

namespace tavo {

/// "13800001234" becomes "138****1234".
QString 电话号打码(QString phoneNumber);

/// The letter on a person's avatar; empty for an empty name.
QString firstLetter(const QString& name);
QString lastLetter(const QString& name);

/// Runs `修改` on every change of the text, and `保存回调` when editing ends with another text than was last saved.
/// What the field holds at this call counts as saved.
void Vtq_InputField修改调用(const ui::Field& inputField, std::function<void(const QString&)> 修改,
                            Action 保存回调 = {});

/// Only the second half of that: `A` gets the text when an edit has changed it.
void 检测实时保存(const ui::Field& F, std::function<void(const QString&)> A);

} // namespace tavo
