// Composes a small illustrated page about one schedule, and shares it with the customer.
#pragma once

#include "share/composition.h"
#include "shell/page.h"

namespace tavo {

class 基础分享3大集;
struct 档期信息;

class 档期内容分享页面 : public UiBase {
public:
    /// Over all blocks.
    static constexpr int 最大照片数量 = 20;

    explicit 档期内容分享页面(const 档期信息& schedule);

    // For the blocks.
    const ui::Item Content = child("组合列表");
    /// Lets the user pick up to `wanted` items, as far as there is room, and hands them over one by one.
    void 打开档期下likeAnd设计图选择(int wanted, std::function<void(const 素材缓存&)> picked);
    void move(基础分享3大集& block, int places);
    void 执行删除(基础分享3大集& block);
    void 检查去分享是否可用();

private:
    void add(基础分享3大集& block);
    void 检查所有人的方向按钮();
    int 总图片数量() const;
    Picture cardPicture() const;
    Task<> 开始分享();

    ui::Field 标题 = child("标题");
    ui::Button 去分享 = child("去分享");
    ui::Item 空提示 = child("空提示");
    ui::Scroll 滚动条 = child("滚动条");

    QString 当前档期;                    ///< Its code.
    std::vector<基础分享3大集*> blocks_; ///< As they stand on the screen.
    std::vector<基础分享3大集*> added_;  ///< As they were added.
    bool sharing_ = false;
};

} // namespace tavo
