// Asks for the user agreement on the first start. Nothing connects until it is accepted.
#pragma once

#include "shell/popup.h"

namespace tavo {

class 用户协议书 : public Popup {
public:
    用户协议书();

    /// Starts the app's services if the agreement was accepted earlier, and shows the popup otherwise.
    static void askUnlessAccepted();

    /// The next start asks again.
    static void forgetAcceptance();

private:
    void 同意任务();
    static void 拒绝任务();
    void follow(const QString& link);

    ui::Button 同意 = child("同意");
    ui::Button 拒绝 = child("拒绝");
    ui::Label 内容 = child("内容");
};

} // namespace tavo
