// The page of all visits that the user may see, newest first: all, those linked to an order, and the others.
#pragma once

#include "data/visit.h"
#include "shell/page.h"
#include "shell/tabbed_lists.h"
#include "shell/thumbnail_cache.h"

namespace tavo {

class 点赞记录页面 : public UiBase {
public:
    点赞记录页面();

    void 刷新当前页面();
    void socket同步信息刷新页面(企业版刷新分类 分类) override;

private:
    void 刷新3大list();
    const List<浏览记录>& rowsOf(int tab) const { return tab == 0 ? 全部lllj : tab == 1 ? 已归档lljl : 未归档lljl; }
    void open(const std::shared_ptr<浏览记录>& visit);

    List<浏览记录> 全部lllj, 已归档lljl, 未归档lljl;
    tavo::UI缩略图缓存 UI缩略图缓存;
    TabbedLists tabs_{child("标题组"), child("手势滑动组件"), [this](int tab) { return std::ssize(rowsOf(tab)); }};
};

} // namespace tavo
