// The page on which a schedule's basic information, or its notes, are edited and then saved or given up.
#pragma once

#include "orders/schedule_edit.h"
#include "shell/page.h"

namespace tavo {

class 修改订单信息 : public UiBase {
public:
    enum class Card { Information, Notes };

    修改订单信息(Card card, const 档期信息& Dqxx);

private:
    void 不保存还原();
    void SaveFucn();

    ui::Button 保存 = child("保存");

    Card card_;
    ScheduleEdit edit_;
    Lifetime unsaved_; ///< Ends with the save.
};

} // namespace tavo
