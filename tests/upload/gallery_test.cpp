/*
 * Walks through the upload pages and takes a screenshot of each state worth seeing. Most steps
 * only tap their way to the next picture, and the few assertions make sure that a page has reached
 * its state before it is captured.
 */
#include "upload/plan_submission.h"
#include "upload_journey.h"

namespace tavo::test {
namespace {

class UploadGallery : public UploadJourney {};

TEST_F(UploadGallery, UploadAndEdit) {
    Device& user = logIn();
    Config::总方案信息类("-1").back()->隐藏或者取消隐藏(true);
    user.tap({"底部导航 > 我的", "上传方案"});
    user.screenshot("上传方案");
    user.back();
    openOwnPlans(user);
    user.screenshot("公司方案");
    user.tap({"隐藏T", "进入搜索"});
    user.screenshot("隐藏的方案");
    user.tap({"退出搜索", "方案T", "编辑"});
    // The page can show before its media have loaded, so the picture waits for both.
    ASSERT_TRUE(user.sees("修改方案") && user.misses("无进度加载"));
    user.screenshot("修改方案");
    user.tap("全景T");
    user.screenshot("修改方案-全景");
    user.tap("全景-1");
    user.screenshot("名称弹窗");
}

TEST_F(UploadGallery, TransfersAndTags) {
    Device& user = logIn();
    // Both this failure and the held PUT requests must be in place before the plans are submitted,
    // so that the transfer list has something failed and something under way to show.
    user.host().simulation().failingUploads = 1;
    server.hang("PUT ");
    user.tap({"底部导航 > 我的", "传输列表"});
    finish(submitPlan(draftOf("海棠依旧")));
    finish(submitPlan(draftOf("满月小宴", 0)));
    ASSERT_TRUE(user.has("失败t", "badge", 1));
    dismissFailures(user, 1);
    user.screenshot("传输中");
    user.tap("失败t");
    user.screenshot("传输失败");
    user.back();
    user.tap("标签业务编辑");
    user.screenshot("标签修改");
    user.tap("打开顶部业务");
    user.screenshot("标签修改-业务");
    user.tap("业务Content > 宝宝宴");
    user.screenshot("标签修改-自定义");
}

} // namespace
} // namespace tavo::test
