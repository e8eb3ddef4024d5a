// What the journeys through the plans share.
#pragma once

#include "browse/home_page.h"
#include "data/game_manager.h"
#include "journey/journey.h"

namespace tavo::test {

class BrowseJourney : public Journey {
protected:
    static _1主页看图& home() { return *UIManager::Sl实例->主页看图; }

    /// The home list's card of the plan, as a query, once it is in view.
    static QString cardOf(User& user, const demo::Plan& plan) {
        user.scrollTo("方案列表", plan.name);
        for (const auto& listed : Config::总方案信息类(Config::全部方案案标识)) {
            if (listed->名称 == plan.name)
                return listed->返回完整路径_封面().url;
        }
        return {};
    }

    /// Opens the plan's preview from the home list.
    static void openPlan(User& user, const demo::Plan& plan) {
        const QString card = cardOf(user, plan);
        ASSERT_TRUE(user.has(card + " > R", "empty", false));
        user.tap(card + " > 方案按钮");
        ASSERT_TRUE(user.has("图片_0 > 原图", "empty", false));
    }
};

} // namespace tavo::test
