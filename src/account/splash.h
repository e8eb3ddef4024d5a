// Covers the screen for a moment at the start, and fades away.
#pragma once

#include "toolkit/component.h"

namespace tavo {

class LogoJumpLogin : public ui::Component {
public:
    LogoJumpLogin();

    static constexpr const char* templatePath = "启动图";
};

} // namespace tavo
