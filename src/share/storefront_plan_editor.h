// Edits one storefront plan's title, venue, description, price and tags, and the storefront's tags themselves.
#pragma once

#include "data/storefront.h"
#include "platform/picture.h"
#include "shell/page.h"

namespace tavo {

/// How every change to a storefront plan ends.
void saveAsUnsynced(小程序方案data& plan);

/// Each change is saved at once.
class 小程序方案编辑页面 : public UiBase {
public:
    小程序方案编辑页面(std::shared_ptr<小程序方案data> Fa, const Picture& cover);

private:
    void bindText(const ui::Field& field, QString 小程序方案data::* member);
    void save();

    ui::Item 创建1个标签UI(int ID, const QString& NAME);
    ui::Item chipOf(int ID) const { return 标签父对象.find("标签" + QString::number(ID)); }
    void 当前方案打开关闭标签(int id, bool b);
    void 标签状态切换func(bool b);
    void 新建标签func(const QString& name);
    void saveTags();
    void 修改标签(int 标签ID);
    void 删除标签(int 标签ID);

    std::shared_ptr<小程序方案data> 当前方案;
    ui::Item 同步标签 = child("同步标签");
    ui::Item 标签父对象 = child("标签父对象");
};

} // namespace tavo
