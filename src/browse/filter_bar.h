// One tag category as chips, of which any number may be on, and a "全部" chip that is on while none of them is.
#pragma once

#include "data/business.h"
#include "toolkit/component.h"

namespace tavo {

/// 风格, 色系 and 环境, with the configuration's presets as their values.
List<标签信息> builtInCategories();

class Home_FilterBar : public ui::Component {
public:
    Home_FilterBar(const ui::Item& parent, const 标签信息& category, const QString& title, bool 显示全部);

    /// Turns on the values that `selection` holds for this category. They are matched by name.
    void 适配UI到筛选内容(const List<标签信息>& selection);
    void 切换到全部();

    /// The category with the values that are on, in the order of their choice. They carry names but no ids.
    std::shared_ptr<标签信息> selection() const;

private:
    void 创建筛选内容(const List<标签内容>& 内容);
    void choose(const QString& value, bool on);
    void showSelection() const;

    ui::Label 标题 = child("标题");
    ui::Toggle 全部 = child("全部");
    ui::Item Content = child("Content");

    标签信息 category_;
    std::vector<ui::Toggle> chips_;
    QStringList 选中的标签;
};

} // namespace tavo
