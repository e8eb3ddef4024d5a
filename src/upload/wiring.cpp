/*
 * Lets the lower layers reach the upload pages through `UploadScreens`. Each call looks its page
 * up anew and leaves it alone when it is not there, so no pointer to a page is kept between calls.
 */
#include "upload/wiring.h"

#include "upload/own_plans.h"
#include "upload/transfer_list_page.h"
#include "upload/uploaded_plans_page.h"

namespace tavo {
namespace {

struct UploadPages : UploadScreens {
    void rebuildTransferList() override {
        auto* page = UIManager::Sl实例->top<传输列表页面>();
        if (!page || page->Get返回执行中())
            return;
        page->透明关闭();
        // Started on the UI manager, because the page that is closing could not carry the wait.
        UIManager::Sl实例->start(openTransferListAfter(300ms));
    }
    void refreshUploadedPlans() override {
        redrawHomeUnseen();
        if (auto* page = UIManager::Sl实例->top<上传的方案与隐藏管理页面>())
            page->刷新();
    }
    void 移除1个进行中任务ui(const QString& 名称, const QString& 唯一码) override {
        if (auto* page = UIManager::Sl实例->find<传输列表页面>())
            page->移除1个进行中任务ui(名称, 唯一码);
    }
    void 外部任务失败了(const std::shared_ptr<传输任务>& task) override {
        if (auto* page = UIManager::Sl实例->find<传输列表页面>())
            page->外部任务失败了(task);
    }
};

} // namespace

void wireUpload() {
    // Static, because the wiring refers to it after this function has returned.
    static UploadPages pages;
    screens().upload.wire(UIManager::Sl实例->lifetime(), pages);
}

} // namespace tavo
