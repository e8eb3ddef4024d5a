// The tag editor's rows: a business in its drop-down, and a category with its values.
#pragma once

#include "data/business.h"
#include "upload/name_popup.h"

namespace tavo {

class 标签修改页面;

/// Asks the material manager for a name, and refuses anyone else.
void askTagName(const Lifetime& owner, const QString& 标题, const QString& 默认值, const QString& 提示,
                标签信息修改与创建全屏弹窗::Named named);

// A row looks its record up at each action. When that has gone, the page is drawn anew and nothing else happens.

class 业务模板 : public ui::Component {
public:
    业务模板(const ui::Item& parent, 标签修改页面& page, int 业务编号);

private:
    void change(const std::function<void(业务信息&)>& edit);
    void 修改func();
    void 删除func();

    ui::Label 业务名字 = child("业务名字");
    ui::Toggle 显示 = child("显示");
    ui::Button 修改 = child("修改");
    ui::Button 删除 = child("删除");

    标签修改页面& page_;
    int key_;
};

class 大类型 : public ui::Component {
public:
    大类型(const ui::Item& parent, 标签修改页面& page, int 当前业务, int 标签ID);

private:
    /// Saves when `edit` says that it has changed something.
    bool change(const std::function<bool(标签信息&)>& edit);
    void 创建子集(const List<标签内容>& 子内容, bool 官方);
    void 打开修改_大类型();
    void 打开删除_大类型();
    void 打开新建_内容();
    void renameValue(int id, const ui::Label& label);
    void deleteValue(int id, const ui::Item& chip);

    ui::Label name = child("name");
    ui::Toggle 显示 = child("显示");
    ui::Item ALL子标签 = child("ALL子标签");

    标签修改页面& page_;
    int business_;
    int id_;
};

} // namespace tavo
