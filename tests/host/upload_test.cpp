/*
 * Drives uploads and other storage work through the native calls and checks what the app and the
 * host each remember of them. The fixture registers a plan whose two ids form the task's "12/3",
 * so a task can be matched to its plan. upload() starts a task with one file and a completion
 * request, then loads the list of running tasks. The tests hold back, fail or restart that work
 * and compare the app's lists with the host's.
 */
#include "data/plan.h"
#include "data/transfer_list.h"
#include "host_fixture.h"
#include "link/scripts.h"
#include "platform/files.h"

namespace tavo::test {

using namespace 设备硬件调用;

class Uploads : public HostTest {
protected:
    // The list key 12 and the plan's id 3 must agree with the "12/3" in upload(), or the task
    // would find no plan.
    Uploads() {
        plan->名称 = "a_b";
        plan->diyID = "12/";
        plan->id = 3;
        game.SaveInfo.Local方案信息类[12].push_back(plan);
        writeFile(file, "picture");
    }

    void upload() {
        const 完成任务Json completion{功能相关::scriptAddress("Zvtavo/QiYe/Save/DiyFangAn/Up_DiyFangAnFileIsOK.php"),
                                      {{"tel", "13800000001"}, {"id", "12/3"}}};
        创建1个原生oss上传任务("a_b", "12/3", {file}, {"plan/1.jpg"}, completion);
        获取传输中列表();
    }

    // Asks the native side directly, past the app's own lists.
    static QStringList listed(const QString& method) {
        return native::call(native::uploadClass, method).toStringList();
    }
    // Also true before anything has started, so it says something only after upload(), which fills
    // the list.
    static bool ended() { return 传输列表信息::传输中.empty(); }

    services::LocalServices& server = connect();
    std::shared_ptr<方案信息类> plan = std::make_shared<方案信息类>();
    QString file = folder.filePath("1.jpg");
};

TEST_F(Uploads, RunAtOnceAndCompleteAfterTheirFiles) {
    // With the file held back, the completion request must not have been sent; it follows only
    // once the file has arrived.
    server.hang("PUT");
    upload();
    ASSERT_EQ(传输列表信息::传输中.size(), 1u);
    EXPECT_EQ(传输列表信息::传输中[0]->关联信息, plan);
    ASSERT_TRUE(eventually([&] { return !server.bucketRequests().isEmpty(); }));
    EXPECT_TRUE(server.scriptRequests("FileIsOK").isEmpty());

    server.clearFaults();
    ASSERT_TRUE(eventually(ended));
    EXPECT_EQ(server.scriptRequests("FileIsOK").value(0).field("id"), "12/3");
    EXPECT_TRUE(plan->上传完成);
    EXPECT_TRUE(user.misses("对话框"));
}

TEST_F(Uploads, AFailureIsToldAndListedUntilARetrySucceeds) {
    // Four ways to fail: in the host's simulation, at the storage, at the completion script, and
    // by a script that answers but reports a failure in its text.
    const Action faults[] = {[&] { host->simulation().failingUploads = 1; }, [&] { server.fail("PUT", 1); },
                             [&] { server.fail("FileIsOK", 1); }, [&] { server.answer("FileIsOK", "修改失败", 1); }};
    for (const Action& fault : faults) {
        fault();
        upload();
        ASSERT_TRUE(eventually(ended));
        EXPECT_TRUE(user.reads("对话框 > 内容", "《a_b》传输失败！"));
        // The entry joins task name and id with an underscore. Only the app's list is cleared
        // after each round, so a single entry here also shows that the same task does not pile up
        // on the native side.
        EXPECT_EQ(listed("获取失败任务列表"), QStringList{"a_b_12/3"});
        user.back();
        传输列表信息::传输失败.clear();
    }
    upload();
    ASSERT_TRUE(eventually(ended));
    EXPECT_TRUE(listed("获取失败任务列表").isEmpty());
}

TEST_F(Uploads, TheCompletionTravelsInTheLayoutOfTheRecordsAtEveryDepth) {
    // Takes the host's place and keeps the fifth argument of the call, the completion as text,
    // without uploading anything.
    struct Recorder : native::Host {
        bool isAndroid() const override { return true; }
        QVariant call(const QString&, const QString& method, const QVariantList& arguments) override {
            if (method == "AddUpRenWu")
                completion = arguments.value(4).toString();
            return {};
        }
        QString completion;
    } recorder;
    native::install(&recorder);
    upload();
    // The real host has to be back before the recorder goes out of scope, because only a pointer
    // to it is installed.
    native::install(&*host);
    EXPECT_EQ(recorder.completion, R"(
{
    "\u8BBF\u95EE\u7F51\u5740" : ")" + 功能相关::scriptAddress("Zvtavo/QiYe/Save/DiyFangAn/Up_DiyFangAnFileIsOK.php") +
                                       R"(",
    "\u4F20\u5165\u6570\u636E" : {
        "tel" : "13800000001",
        "id"  : "12/3"
    }
})");
}

TEST_F(Uploads, WhatWasRunningHasFailedAfterARestart) {
    upload();
    创建1个原生oss上传任务("无主", "7/1", {file}, {"other/1.jpg"}, std::nullopt);
    // Replacing the host while two tasks run acts as the restart. The new host must report both as
    // failed.
    host.emplace(window, desktop);
    获取传输中列表();
    获取失败任务列表();
    // Loading the failures twice must not double them. The host lists two, but only the one with a
    // known plan enters the app's list; the other is logged.
    获取失败任务列表();
    EXPECT_TRUE(ended());
    ASSERT_EQ(传输列表信息::传输失败.size(), 1u);
    EXPECT_EQ(传输列表信息::传输失败[0]->任务名称, "a_b");
    EXPECT_TRUE(logged("没找到业务ID=7"));

    删除1个原生的失败任务("a_b", "12/3");
    // A second restart shows that the deletion was kept and not just applied in memory.
    host.emplace(window, desktop);
    EXPECT_EQ(listed("获取失败任务列表"), QStringList{"无主_7/1"});
}

// A delete, an upload, a copy and another delete are queued on one key while the first is held up.
// Work on another key must finish meanwhile. After the release, the copy holds the picture and the
// original is gone, which is possible only if the four ran in the order they were given.
TEST_F(Uploads, WorkOnOneKeyKeepsItsOrderAndHoldsUpNoOtherKey) {
    const auto remove = [](const QString& key) {
        // The explicit QVariant keeps the list of keys together as one argument.
        return native::begin(native::storageClass, "删除oss文件s", {QVariant(QStringList{key})});
    };
    server.hang("plan/1.jpg", 1);
    remove("plan/1.jpg");
    upload();
    native::begin(native::storageClass, "复制oss文件到oss另一个目录", {"plan/1.jpg", "copy/1.jpg"});
    const Promise<> last = remove("plan/1.jpg");
    const Promise<> unrelated = remove("other/1.jpg");
    ASSERT_TRUE(eventually([&] { return unrelated.settled(); }));
    EXPECT_TRUE(server.objectKeys("plan/").isEmpty());

    server.clearFaults();
    ASSERT_TRUE(eventually([&] { return last.settled(); }));
    EXPECT_EQ(server.object("copy/1.jpg"), "picture");
    EXPECT_FALSE(server.object("plan/1.jpg"));
}

} // namespace tavo::test
