// Lists the shares that the user may see, newest first, to be searched, sent again or opened.
#pragma once

#include "share/share_record.h"
#include "shell/page.h"
#include "shell/tabbed_lists.h"
#include "shell/thumbnail_cache.h"

namespace tavo {

class 查看分享记录页面 : public UiBase {
public:
    查看分享记录页面();

    // For the cells.
    const ShareRecord& 获取当前元素的Tavo分享(int tab, int row) const { return *rows_.at(tab).at(row); }
    /// Null when it cannot be loaded.
    Task<Picture> 获取首图或封面图(ShareRecord record);

private:
    enum Tab { 全部, 方案分享, 订单分享 };

    Task<> fetch();
    /// Most visits never search, so the search field is made on the first search.
    void makeSearchBar();
    void setSearching(bool searching);
    /// Fills the three lists: with the matches while searching, and otherwise with everything.
    void 搜索筛选func();

    std::vector<ShareRecord> 我的全部分享;
    std::array<std::vector<const ShareRecord*>, 3> rows_;
    UI缩略图缓存 缓存图池;
    bool 启用了搜索 = false;

    ui::Field 搜索框; ///< Empty until the first search.
    TabbedLists lists_{child("分类"), child("滑动组件"), [this](int tab) { return std::ssize(rows_.at(tab)); }};
};

} // namespace tavo
