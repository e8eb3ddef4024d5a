// Rules that a page can put on a text field. They last as long as the field.
#pragma once

#include "toolkit/controls.h"

namespace tavo {

/// Drops, from what is typed or pasted into a `Field`, the characters that would break a file name, a storage key or a
/// message: / ~ @ ! # $ % ^ & * ￥ … ; _ " + =
void 检测非法字符输入(const ui::Field& 输入框);

/// One tap puts the caret at the end and a double tap selects all. A drag that starts on the field goes nowhere.
void 可以点击复制粘贴移动光标(const ui::Field& 目标Ifd);

} // namespace tavo
