// Sends one request to the text-completion service that the settings name.
#pragma once

#include "shell/page.h"

namespace tavo {

class 测试GPT : public UiBase {
public:
    测试GPT();

private:
    Task<> request();

    ui::Label reply_ = child("回复");
};

} // namespace tavo
