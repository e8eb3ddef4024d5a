// A page that exists only for trying the shell on.
#pragma once

#include "journey/journey.h"
#include "shell/page.h"
#include "shell/tabs.h"

namespace tavo::test {

// Gives the shell tests a page with two tabs over a pager and a list without rows.
class TrialPage : public UiBase {
public:
    explicit TrialPage(const QString& title) : UiBase("trial_page") {
        root().set("title", title);
        list.refill(0);
    }

    Tabs tabs{child("tabs"), child("pager")};
    ui::List list = child("list");
};

class ShellTest : public Journey {
protected:
    ShellTest() : Journey(Seed::Accounts) {}

    TrialPage& open(const QString& title) {
        auto& page = openPage<TrialPage>(title);
        // Notes the title when the page is left, so a test can check that a gesture or a back
        // press did not close it.
        page.Add添加返回回调(lifetime, [this, title] { closed << title; });
        return page;
    }

    Lifetime lifetime;
    QStringList closed;
    // Logs in while the fixture is constructed, so a test body starts on a logged-in device.
    Device& user = logIn();
};

} // namespace tavo::test
