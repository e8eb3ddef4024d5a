/*
 * Collects a plan's name, cover, media and tags and submits them, either as a new plan or as the
 * replacement of 修改的原方案. The widgets hold most of the input; draft() gathers it whenever it is
 * needed. 开始上传func checks the draft, awaits submitPlan and closes the page only on success.
 * Business and tags belong together, so changing the first clears the second.
 */
#include "upload/upload_page.h"

#include "browse/home_page.h"
#include "platform/await.h"
#include "platform/log.h"
#include "shell/crop_page.h"
#include "shell/menus.h"
#include "upload/own_plans.h"
#include "upload/plan_submission.h"
#include "upload/tag_picker.h"
#include "upload/taxonomy.h"
#include "upload/transfer_list_page.h"
#include "upload/uploaded_plans_page.h"

namespace tavo {
namespace {

constexpr QSize planCoverSize(1500, 844);

/// The edited plan has gone, and its successor may come under the same address and code.
void forgetReplaced(const 方案信息类& plan) {
    UIManager::Sl实例->主页看图->_1主页图片缓存.forget(plan.返回完整路径_封面().url);
    redrawHomeUnseen();
    if (auto* page = UIManager::Sl实例->find<上传的方案与隐藏管理页面>()) {
        // The old cover is dropped before the refresh, so that the list does not draw it again.
        page->删除封面图(plan);
        page->刷新();
    }
}

} // namespace

方案上传页面::方案上传页面() : UiBase("我的页面/我的上传/上传方案") {
    开始上传.onClick([this] { start(开始上传func()); });
    业务选择.onClick([this] { 业务选择func(); });
    标签编辑.onClick([this] { 编辑标签func(); });
    方案封面上传.onClick([this] { 选择图库并且设置方案封面func(); });
    图片上传页面.btn上传.onClick([this] { Add上传图片素材(); });
    视频上传页面.btn上传.onClick([this] { Add上传视频素材(); });
    全景上传页面.btn上传.onClick([this] { Add上传全景图素材(); });
    setBusiness(weddingBusiness);
}

void 方案上传页面::onBackButton() {
    const auto leave = guard([this] { 透明关闭(); });
    if (修改的原方案)
        设备硬件调用::确认弹窗_双("取消方案修改", "是否放弃方案修改?", "放弃", "继续", leave);
    else
        设备硬件调用::确认弹窗_双("退出方案上传", "返回后当前页面信息将丢失，是否返回?", "返回", "取消", leave);
}

void 方案上传页面::业务选择func() {
    MenuEntries entries;
    for (const int key : taxonomy::businessKeys())
        entries.emplace_back(taxonomy::businessName(key), [this, key] { setBusiness(key); });
    ui::create<底边栏菜单>(lifetime(), entries, true, 18);
}

void 方案上传页面::setBusiness(int key) {
    当前业务名称.setText(taxonomy::businessName(key, "请选择业务"));
    // exchange gives the former key, so picking the business that is already open keeps the tags.
    if (std::exchange(业务索引, key) != key)
        setTags({}); // Their ids mean other tags there.
}

void 方案上传页面::编辑标签func() {
    ui::create<上传方案选标签页面>(业务索引, 当前筛选的标签信息,
                                   guard([this](const List<标签信息>& chosen) { setTags(chosen); }));
}

void 方案上传页面::setTags(List<标签信息> tags) {
    当前筛选的标签信息 = std::move(tags);
    标签创建区域.clear();
    for (const auto& category : 当前筛选的标签信息) {
        for (const auto& value : category->标签内容s) {
            // A value without a name gets no label, but it stays in the tags that go into the
            // draft.
            if (!value->显示标签_内容名.isEmpty())
                ui::Label(标签创建区域.stamp("标签模子").child("内容")).setText(value->显示标签_内容名);
        }
    }
}

void 方案上传页面::选择图库并且设置方案封面func() {
    设备硬件调用::打开图片选择(lifetime(), 1, [this](const QStringList& paths) {
        // The list may be empty, and then the cover stays as it is.
        if (!paths.isEmpty())
            start(cropCoverFrom(paths.first()));
    });
}

Task<> 方案上传页面::cropCoverFrom(QString path) {
    // The overlay lasts until the coroutine ends, which covers the loading.
    const auto overlay = 等待("载入图片...");
    if (const Picture picture = co_await loadPicture(path); !picture.isNull())
        设置方案封面(picture);
    else
        设备硬件调用::发送吐司("图片无法读取");
}

void 方案上传页面::设置方案封面(const Picture& t) {
    // The cover changes only in the callback of the crop page, so until then the previous one
    // stays.
    openPage<裁剪图片页面>(t, planCoverSize, guard([this](const Picture& cropped) { 方案封面.setPicture(cropped); }));
}

PlanDraft 方案上传页面::draft() const {
    // Designated initialisers must keep the order in which PlanDraft declares its fields.
    return {.business = 业务索引,
            .name = 方案名称.text(),
            .cover = 方案封面.picture(),
            .pictures = 图片上传页面.media(),
            .panoramas = 全景上传页面.media(),
            .videos = 视频上传页面.media(),
            .videoCover = 视频封面,
            .tags = 当前筛选的标签信息,
            .replaces = 修改的原方案};
}

bool 方案上传页面::上传检查() {
    const QString objection = objectionTo(draft());
    if (objection.isNull())
        return true;
    // Recognised by its text, so objectionTo must return duplicateName unaltered for the name
    // field to get the focus.
    if (objection == duplicateName)
        方案名称.focus();
    设备硬件调用::inform("上传错误", objection);
    return false;
}

Task<> 方案上传页面::开始上传func() {
    if (!上传检查())
        co_return;
    try {
        // Declared inside the try block, so it is gone before the handler shows the error.
        const auto overlay = 等待("正在准备上传 " + 方案名称.text() + " 方案...");
        co_await onBehalfOfApp(submitPlan(draft()));
    } catch (const std::exception& error) {
        logError(messageOf(error));
        // Returns with the page still open and its input intact, ready for another attempt.
        co_return 设备硬件调用::inform("上传错误", messageOf(error));
    }
    if (修改的原方案)
        Add添加返回回调(appLifetime(), [old = 修改的原方案] { forgetReplaced(*old); });
    透明关闭();
    设备硬件调用::确认弹窗_双("已添加上传", "方案已进入传输队列，请勿退出软件", "查看上传", "知道了",
                              [] { UIManager::Sl实例->start(openTransferListAfter(500ms)); });
}

} // namespace tavo
