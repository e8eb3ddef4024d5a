// The steps that the journeys into and out of an account share.
#pragma once

#include "journey/journey.h"

namespace tavo::test {

class EntryJourney : public Journey {
protected:
    explicit EntryJourney(Seed seed = Seed::Accounts) : Journey(seed) {}

    /// Taps a code button, and gives the code that reached the phone.
    QString requestCode(User& user, const QString& phone, const QString& button = "获取验证码") {
        user.tap(button);
        EXPECT_TRUE(user.sees(button + " > *("));
        return server.lastSmsCode(phone);
    }

    static QString otherThan(const QString& code) { return code == "111111" ? "222222" : "111111"; }

    /// Expects a dialog that shows the text, and confirms it.
    static void confirm(User& user, const QString& text) {
        EXPECT_TRUE(user.sees("对话框 > " + text));
        user.tap("对话框 > 确定");
        user.settle();
    }

    static void openSettings(User& user) { user.tap({"底部导航 > 我的", "进入设置页面"}); }
};

} // namespace tavo::test
