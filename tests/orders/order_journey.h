// What the journeys through the order pages share: a fixed day, an empty order book and an order to work on.
#pragma once

#include "data/game_manager.h"
#include "journey/journey.h"
#include "link/script_queue.h"
#include "platform/json/json.h"

namespace tavo::test {

class OrderJourney : public Journey {
protected:
    OrderJourney() : Journey(Seed::Accounts) { setClock({2024, 4, 20, 10, 0}); }

    /// Creates an order for 1 May on the device of this process, and gives its code once the server has it.
    QString addOrder(const QString& groom = "陈嘉树") {
        const auto schedule = 档期信息::创建一个档期信息();
        schedule->档期办事日期 = {2024, 5, 1};
        schedule->报价表.快捷修改总报价(12800);
        基础信息& info = schedule->信息表;
        info.新郎 = groom;
        info.新娘 = "林晚晴";
        info.酒店 = "湖畔花园酒店";
        info.联系人1电话 = "13900000003";
        info.新郎地址 = "西湖区桂花路 18 号";
        info.备注 = {{"风格要求", "白绿色系，草坪仪式。新娘喜欢铃兰，迎宾区不用气球。"}, {"备注2", "十八桌"}};
        schedule->saveAndAnnounce();
        EXPECT_TRUE(eventually([&] { return stored(schedule->code()) && stored(schedule->code())->信息表 == info; }));
        server.forgetReceived();
        return schedule->code();
    }

    static std::shared_ptr<档期信息> local(const QString& code) { return saveInfo().总档期.find(code); }

    /// The server's copy, or null.
    std::shared_ptr<档期信息> stored(const QString& code) {
        const QString reply = server.runScript("/Zvtavo/QiYe/Save/Get_zongdangqi.php", {{"tel", demo::owner.phone}});
        const auto all = json::read<List<档期信息>>(reply);
        const auto found = std::ranges::find(all, code, &档期信息::code);
        return found == all.end() ? nullptr : *found;
    }

    qsizetype posts() const { return server.scriptRequests("xiugaidangqi.php").size(); }

    /// Returns once all that the device of this process has queued or sent so far has reached the server.
    void drain() {
        bool answered = false;
        Php传输任务流::添加任务并且启动("drain", "Zvtavo/QiYe/Save/Get_zongdangqi.php", {{"tel", demo::owner.phone}},
                                        {}, [&](const QString&) { answered = true; });
        ASSERT_TRUE(eventually([&] { return answered; }));
    }
};

} // namespace tavo::test
