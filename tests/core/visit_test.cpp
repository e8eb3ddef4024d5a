/*
 * Checks the likes kept in a visit: when two likes count as the same, how an older like finds its
 * plan, and what a schedule carries over to a new visit. The two plans share a name and an id and
 * differ only in their business, so a comparison that leaves out the business would be caught.
 */
#include "core_fixture.h"

namespace tavo::test {
namespace {

using enum 查看素材类型;

class Likes : public DeviceTest {
protected:
    /// The same name and id in every business.
    std::shared_ptr<方案信息类> addPlan(int business) {
        const auto plan = std::make_shared<方案信息类>();
        plan->名称 = "森系";
        plan->diyID = QString::number(business) + "/";
        plan->地址位置_ = 方案信息类::地址位置::本地上传Oss;
        game.SaveInfo.Local方案信息类[business].push_back(plan);
        return plan;
    }

    std::shared_ptr<浏览记录> addVisit() {
        const auto added = std::make_shared<浏览记录>();
        game.SaveInfo.总浏览记录.push_back(added);
        return added;
    }

    const std::shared_ptr<方案信息类> plan = addPlan(1);
    const std::shared_ptr<方案信息类> twin = addPlan(2);
    const std::shared_ptr<浏览记录> visit = addVisit();
};

// The second day's like changes neither the count nor the time, and removing the twin's like
// leaves this one in place.
TEST_F(Likes, AnItemIsLikedOnceAndOnlyInItsOwnBusiness) {
    for (const int day : {1, 2}) {
        setWallClock(DateTime(2024, 5, day));
        visit->添加喜欢(*plan, 图片, 3);
    }
    EXPECT_EQ(visit->浏览时间, DateTime(2024, 5, 1));
    EXPECT_FALSE(visit->判断Like红心是否存在(*twin, 图片, 3) || visit->判断Like红心是否存在(*plan, 视频, 3));
    visit->取消喜欢(*twin, 图片, 3);
    EXPECT_EQ(visit->喜欢.size(), 1U);
    visit->取消喜欢(*plan, 图片, 3);
    EXPECT_TRUE(visit->喜欢.empty());
}

TEST_F(Likes, AnOlderLikeMatchesAnyBusinessUntilItsPlanIsFound) {
    // The last field, the business, is empty here, so both plans match. Looking up the plan
    // settles on business 1, and from then on the twin no longer matches.
    like older("森系", 0, plan->地址位置_, 0, 图片, "");
    EXPECT_TRUE(older.refersTo(*twin));
    EXPECT_EQ(older.得到方案信息类(), plan);
    EXPECT_FALSE(older.refersTo(*twin));

    like orphan("已删除", 0, plan->地址位置_, 0, 图片, "1/");
    EXPECT_EQ(orphan.返回完整路径_源文件(), MediaPath());
    EXPECT_EQ(finish(orphan.返回完整路径_缩略图()), MediaPath());
}

TEST_F(Likes, RelinkingAScheduleCarriesOverTheLikesThatTheNewVisitLacks) {
    档期信息 schedule;
    EXPECT_EQ(schedule.合批我喜欢(visit), nullptr);
    EXPECT_EQ(schedule.合批我喜欢(visit), nullptr);
    visit->添加喜欢(*plan, 图片, 0);
    visit->添加喜欢(*twin, 图片, 0);
    const auto later = addVisit();
    later->添加喜欢(*twin, 图片, 0);

    // The return value is the visit that was replaced. The twin's like is already there, so only
    // the one of business 1 is added, and the old visit keeps both of its own.
    EXPECT_EQ(schedule.合批我喜欢(later), visit);
    EXPECT_EQ(schedule.Get浏览记录(), later);
    ASSERT_EQ(later->喜欢.size(), 2U);
    EXPECT_EQ(later->喜欢[1]->Diyid, "1/");
    EXPECT_EQ(visit->喜欢.size(), 2U);
}

} // namespace
} // namespace tavo::test
