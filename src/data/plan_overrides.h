// What an enterprise records about plans beside the plans themselves: which it hides, and how it retags official ones.
#pragma once

#include "data/plan.h"

namespace tavo {

struct 隐藏方案记录 {
    int 方案业务类 = 0;
    int 方案ID = 0;
    QString Diyid;
    DateTime 隐藏时间 = DateTime::now();

    static const json::Schema& schema();

    /// `Diyid` does not count, so an official plan and a wedding plan with one id are hidden together.
    bool hides(int business, int planId) const { return 方案业务类 == business && 方案ID == planId; }
};

struct 自定义官方方案标签 {
    Nullable<TagChoices> 自定义标签;
    QString 自定义风格;
    QString 自定义色系;
    QString 自定义环境;

    static const json::Schema& schema();

    void applyTo(方案信息类& plan) const;
};

} // namespace tavo
