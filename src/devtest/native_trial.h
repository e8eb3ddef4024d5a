// Tries single calls to the native side, one a button.
#pragma once

#include "shell/page.h"

namespace tavo {

class ceshi : public UiBase {
public:
    ceshi();

private:
    void 得到视频信息与第1帧数的图片();
};

} // namespace tavo
