// Maintains the enterprise's businesses, their tag categories and the values of those.
#pragma once

#include "data/business.h"
#include "shell/page.h"

#include <QPointer>

namespace tavo {
namespace ui {
class PillLabelItem;
}

class 标签修改页面 : public UiBase {
public:
    explicit 标签修改页面(int 默认打开业务 = weddingBusiness);

    // For the rows.
    /// Closes the drop-down and shows the business.
    void enterBusiness(int key);
    /// Draws all anew from the records. When the open business has gone, the wedding business takes its place.
    void redraw();
    void 修改了业务名字(int id, const QString& 新名字);
    /// The built-in value that the template made, whose look the others take: one for the page, not one a category.
    QPointer<ui::PillLabelItem>& builtInValueLook() { return builtInValueLook_; }

private:
    void onBackKey() override;

    void 打开顶部业务();
    void 收起顶部业务();
    bool menuOpen() const { return 业务编辑 && 业务编辑.shown(); }
    /// The drop-down of businesses, made the first time that it opens: most visits never open it.
    ui::Item menu();
    void listBusinesses();
    void showBusiness(int key);
    void 添加业务();
    void 添加分类();

    ui::Item 内容区 = child("内容区");
    ui::Item 业务编辑; ///< Null until the drop-down first opens.
    ui::Item 当前业务的标签Content = child("当前业务的标签Content");
    ui::Label 顶部业务标题 = child("顶部业务标题");

    int 当前业务ID = weddingBusiness;
    QPointer<ui::PillLabelItem> builtInValueLook_;
};

} // namespace tavo
