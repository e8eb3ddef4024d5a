// A sheet that shows something of a page's, and must not stay up when live sync closes that page.
#pragma once

#include "shell/popup.h"

namespace tavo {

/// Makes a `Sheet(arguments...)` that closes when `page` has closed.
template <std::derived_from<Popup> Sheet, typename... Arguments>
Sheet& openSheet(UiBase& page, Arguments&&... arguments) {
    Sheet& sheet = ui::create<Sheet>(std::forward<Arguments>(arguments)...);
    page.Add添加返回回调(sheet.lifetime(), [&sheet] { sheet.close(); });
    return sheet;
}

} // namespace tavo
