#include "core_fixture.h"
#include "data/plan_overrides.h"
#include "link/script_queue.h"
#include "plan_fixture.h"
#include "platform/files.h"
#include "platform/json/json.h"
#include "recorded_storage.h"

namespace tavo::test {
namespace {

using testing::ElementsAre;

class PlanChanges : public CoreTest {
protected:
    void SetUp() override { logIn(); }

    void settle() {
        ASSERT_TRUE(eventually([] { return !Php传输任务流::Php总任务流().isExecutingBackgroundTasks(); }));
    }

    static std::shared_ptr<标签信息> tags(int id, const QString& name, const std::vector<标签内容>& values) {
        auto type = std::make_shared<标签信息>(id, name);
        for (const 标签内容& value : values)
            type->标签内容s.push_back(std::make_shared<标签内容>(value));
        return type;
    }

    const QString ownRoot = QString("ZvTavO/用户/") + demo::owner.phone + "/企业版/Diy/";
    RecordedStorage storage;
};

TEST_F(PlanChanges, MissingMediaAreDownloadedInOrderAndAnOfficialVideoNeedsNoCover) {
    const auto plan = officialPlan(1, "海");
    plan->图片 = "1;2;";
    plan->全景图 = "s;";
    plan->视频 = "v;";
    for (const char* name : {"封面_海.jpg", "图片_海_2", "全景图_海_s", "视频_海_v"})
        server.putObject(QString("ZvTavO/婚礼素材方案/海/") + name, name);
    writeFile(plan->返回完整路径_源文件(查看素材类型::图片, 0).local, "cached");

    QStringList texts;
    const auto download = [&] {
        finish(plan->检查云素材是否都下载完成_缺少将自动下载([&] { texts << "done"; },
                                                             [&](QString text) { texts << text; }));
    };
    download();
    download();
    EXPECT_THAT(texts, ElementsAre("正在加载《海》封面...", "正在加载《海》图片-2...", "正在加载《海》全景-1...",
                                   "正在加载《海》视频-1...", "done", "done"));
    EXPECT_EQ(readFile(plan->返回完整路径_源文件(查看素材类型::视频, 0).local), "视频_海_v");
    EXPECT_EQ(finish(plan->返回完整路径_缩略图(查看素材类型::视频, 0)), plan->返回完整路径_封面());

    server.putObject("ZvTavO/婚礼素材方案/海/视频_海_v_封面图", "still");
    finish(plan->检查云素材是否都下载完成_缺少将自动下载());
    EXPECT_EQ(readFile(finish(plan->返回完整路径_缩略图(查看素材类型::视频, 0)).local), "still");

    for (const char* unloadable : {"absent;", "/../../x;"}) {
        plan->图片 = unloadable;
        EXPECT_ANY_THROW(download());
    }
    EXPECT_EQ(texts.count("done"), 2);
}

TEST_F(PlanChanges, TagsConvertWithoutWhatTheBusinessHasDroppedAndAreSavedBack) {
    const auto business = game.SaveInfo.自定义业务[2] = std::make_shared<业务信息>("宝宝宴");
    business->标签信息s = List<标签信息>{tags(0, "规模", {{0, "小"}, {1, "大"}})};
    const auto plan = ownPlan(2, 4);
    plan->风格 = "中式;欧式;";
    plan->色系 = "";
    plan->自定义标签 = TagChoices{{7, {0}}, {0, {1, 5, 0}}};

    const List<标签信息> converted = plan->方案标签转换成();
    EXPECT_EQ(json::write(converted), json::write(List<标签信息>{tags(-9999, "风格", {{-1, "中式"}, {-1, "欧式"}}),
                                                                 tags(0, "规模", {{1, "大"}, {0, "小"}})}));
    plan->应用一套标签信息(converted);
    EXPECT_EQ(plan->风格, "中式;欧式;");
    plan->应用一套标签信息({tags(-9999, "风格", {})});
    EXPECT_EQ(json::write(plan->风格), json::write(QString("")));
    EXPECT_EQ(plan->自定义标签, (TagChoices{{0, {1, 0}}}));

    settle();
    const auto saved = server.scriptRequests("SyncDiyFangAn").last();
    EXPECT_EQ(saved.field("唯一ID"), "2/4");
    EXPECT_EQ(saved.field("json"), json::write(plan));
    EXPECT_EQ(announced().back().分类, 企业版刷新分类::刷新DIy方案);
}

TEST_F(PlanChanges, RetaggingAnOfficialPlanKeepsOneOverrideThatOutlastsAFetch) {
    const auto plan = officialPlan(5);
    plan->应用一套标签信息({tags(-9998, "色系", {{-1, "红色"}})});
    plan->应用一套标签信息({tags(-9998, "色系", {{-1, "蓝色"}}), tags(3, "规模", {{1, "大"}})});
    settle();
    const auto& overrides = game.SaveInfo.修改的官方标签;
    ASSERT_THAT(overrides.keys(), ElementsAre(5));
    EXPECT_EQ(server.scriptRequests("CreateDiyGuanFangBiaoQian").last().field("json"), json::write(overrides));
    EXPECT_THAT(announced().back().关键信息, ElementsAre("5", json::write(overrides.value(5))));

    game.Cfg.Server方案信息类 = List<方案信息类>{officialPlan(4), officialPlan(5)};
    Config::配置修改的官方标签();
    EXPECT_EQ(json::write(game.Cfg.Server方案信息类[1]), json::write(plan));
    EXPECT_TRUE(game.Cfg.Server方案信息类[0]->色系.isNull());
}

TEST_F(PlanChanges, HidingIsSavedAnnouncedAndNotRepeated) {
    const auto plan = ownPlan(2, 4);
    plan->隐藏或者取消隐藏(true);
    settle();
    EXPECT_EQ(server.scriptRequests("CreateYinCangFangAn").at(0).field("json"),
              json::write(game.SaveInfo.隐藏的方案记录));
    plan->隐藏或者取消隐藏(true);
    EXPECT_TRUE(logged("隐藏错误 当前方案已经被隐藏"));
    officialPlan(4)->隐藏或者取消隐藏(false);
    settle();
    EXPECT_EQ(game.SaveInfo.隐藏的方案记录.size(), 1);

    const auto bodies = announced();
    ASSERT_EQ(bodies.size(), 2);
    EXPECT_THAT(bodies[0].关键信息, ElementsAre("2", "4", "True", "2/"));
    EXPECT_THAT(bodies[1].关键信息, ElementsAre("-1", "4", "False", ""));
    EXPECT_EQ(shown.calls.count("加载业务"), 2);
}

TEST_F(PlanChanges, DeletionTakesItsOwnMediaOnlyAndOutlivesItsCaller) {
    const auto plan = ownPlan(2, 4, "A");
    const auto sibling = ownPlan(2, 5, "AB");
    game.SaveInfo.Local方案信息类[2] = {plan, sibling};
    game.SaveInfo.隐藏的方案记录 = {std::make_shared<隐藏方案记录>(隐藏方案记录{2, 4, "2/"})};
    for (const auto& each : {plan, sibling}) {
        writeFile(each->返回完整路径_封面().local, "x");
        server.putObject(each->返回完整路径_封面().key, "x");
    }

    Lifetime().start(plan->删除一个方案([] { ADD_FAILURE() << "the caller is gone"; }));
    ASSERT_TRUE(eventually([&] { return !server.frames(qint32(AgreementType::TavO企业版刷新信息)).isEmpty(); }));
    EXPECT_THAT(idsOf(game.SaveInfo.Local方案信息类[2]), ElementsAre(5));
    EXPECT_THAT(QDir(game.Cfg._DiyFAPath + "2").entryList(QDir::Dirs | QDir::NoDotAndDotDot), ElementsAre("AB"));
    EXPECT_EQ(server.scriptRequests("Getmuluwenjian").at(0).field("path"), ownRoot + "2/A");
    EXPECT_THAT(storage.deleted, ElementsAre(ownRoot + "2/A/封面_A.jpg"));
    EXPECT_EQ(server.scriptRequests("Delete_DiyFangAn").at(0).field("list"), "\n[\n    \"2/4\"\n]");
    EXPECT_EQ(server.scriptRequests("CreateYinCangFangAn").at(0).field("json"), "\n[\n]");
}

TEST_F(PlanChanges, DeletionSaysWhyItFailed) {
    const auto outcome = [](const auto& plan) { return finish(plan->删除一个方案()).message; };
    auto& plans = game.SaveInfo.Local方案信息类[2] = {ownPlan(2, 1), ownPlan(2, 2), ownPlan(2, 3, "..")};
    EXPECT_EQ(outcome(officialPlan(1)), "diyID不正确:");
    EXPECT_EQ(outcome(ownPlan(3, 1)), "没找到业务:3");
    EXPECT_EQ(outcome(ownPlan(2, 1, "Q")), "对应业务下没找到 该方案:Q");
    server.answer("Delete_DiyFangAn", "no", 1);
    EXPECT_EQ(outcome(ownPlan(2, 1)), "删除数据库出错!");
    server.fail("Getmuluwenjian", 1);
    EXPECT_ANY_THROW(outcome(ownPlan(2, 2)));

    writeFile(game.Cfg._DiyFAPath + "2/kept/file", "x");
    EXPECT_EQ(outcome(ownPlan(2, 3, "..")), "方案删除成功！");
    EXPECT_TRUE(QFile::exists(game.Cfg._DiyFAPath + "2/kept/file"));
    EXPECT_TRUE(plans.empty());
}

} // namespace
} // namespace tavo::test
