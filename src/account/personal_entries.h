// Where the entries of the personal tab lead.
#pragma once

#include "toolkit/item.h"

namespace tavo {

void bindPersonalEntries(const ui::Item& tab);

/// Asks, and then opens the enterprise's storefront in WeChat.
void 进入小程序预览();

} // namespace tavo
