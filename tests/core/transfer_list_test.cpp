/*
 * Checks how upload tasks leave the running list when they finish or fail. Tasks are put straight
 * into the shared lists of 传输列表信息 and then reported by name and code, after which the tests
 * compare the lists, the plans' upload flags and the calls made to the screens.
 */
#include "core_fixture.h"
#include "data/transfer_list.h"
#include "plan_fixture.h"

namespace tavo::test {
namespace {

using testing::ElementsAre;

class Transfers : public CoreTest {
protected:
    // Clears the flag first, so that a test can see whether finishing the task sets it.
    static std::shared_ptr<传输任务> start(const std::shared_ptr<方案信息类>& plan) {
        plan->上传完成 = false;
        return 传输列表信息::传输中.emplace_back(std::make_shared<传输任务>(传输任务{plan->名称, plan->code(), plan}));
    }
};

// Both tasks are called P, so the name alone cannot tell them apart. The code 3/0 fits neither and
// changes nothing, while 2/0 marks the task's plan and its separate clone in the saved list.
TEST_F(Transfers, AFinishedUploadIsFoundByItsCodeAlone) {
    logIn();
    const auto namesake = start(ownPlan(1, 0));
    const auto task = start(ownPlan(2, 0));
    const auto listed = game.SaveInfo.Local方案信息类[2].emplace_back(task->关联信息->克隆());
    传输列表信息::完成1个任务("P", "3/0");
    传输列表信息::完成1个任务("P", "2/0");

    EXPECT_THAT(传输列表信息::传输中, ElementsAre(namesake));
    EXPECT_TRUE(task->关联信息->上传完成 && listed->上传完成);
    EXPECT_FALSE(namesake->关联信息->上传完成);
    EXPECT_THAT(shown.calls, ElementsAre("移除1个进行中任务ui P", "refreshUploadedPlans"));
    EXPECT_EQ(announced().size(), 1);
}

TEST_F(Transfers, AFailedUploadIsListedOnce) {
    const auto namesake = start(ownPlan(1, 0));
    const auto task = start(ownPlan(2, 0));
    传输列表信息::失败了1个任务("P", "2/0");
    // The second report finds the task among the failed ones already and just logs it.
    传输列表信息::失败了1个任务("P", "2/0");
    EXPECT_TRUE(logged("传输失败中已经存在:P2/0"));
    EXPECT_THAT(传输列表信息::传输中, ElementsAre(namesake));
    EXPECT_THAT(shown.calls, ElementsAre("移除1个进行中任务ui P", "外部任务失败了"));

    传输列表信息::添加一个失败任务_数据(task);
    传输列表信息::添加一个失败任务_数据(namesake);
    EXPECT_THAT(传输列表信息::传输失败, ElementsAre(task, namesake));
}

TEST_F(Transfers, AnUnknownFailureGoesToThePageWithThePlanThatItsCodeNames) {
    struct Page : UploadScreens {
        void 外部任务失败了(const std::shared_ptr<传输任务>& task) override {
            plans.push_back(task->转换到方案信息类());
        }
        List<方案信息类> plans;
    } page;
    // Declared after page, and so ended before the page it is wired to is destroyed.
    const Lifetime open;
    screens().upload.wire(open, page);
    const auto plans = game.SaveInfo.Local方案信息类[2] = {ownPlan(2, 3, "P"), ownPlan(2, 15, "Q")};

    // The code decides over the name: 2/15 gives Q although P was reported. 2/x gives the plan
    // named P, whereas 2/16, with a number that no plan has, gives none, as do an unknown business
    // and an incomplete code.
    for (const char* code : {"2/15", "2/x", "2/16", "9/15", "x/15", "2", ""})
        传输列表信息::失败了1个任务("P", code);
    EXPECT_THAT(page.plans, ElementsAre(plans[1], plans[0], nullptr, nullptr, nullptr, nullptr, nullptr));
    EXPECT_TRUE(传输列表信息::传输失败.empty());
}

} // namespace
} // namespace tavo::test
