#include "account/entry_journey.h"
#include "services/store/store.h"

#include <span>

namespace tavo::test {
namespace {

// Pictures of the pages at the edges of their content: a company that has just begun, and one whose names run long.

/// As the record files write it: "\u6731\u7802".
QString escaped(const QString& text) {
    QString result;
    for (const QChar c : text)
        result +=
            c.unicode() < 0x80 ? QString(c) : "\\u" + QString::number(c.unicode(), 16).toUpper().rightJustified(4, '0');
    return result;
}

/// Each step: what to tap, what the page then shows, and the name of its picture.
using Step = std::tuple<QStringList, QString, QString>;

void walk(User& user, std::span<const Step> steps) {
    for (const auto& [taps, shown, picture] : steps) {
        for (const QString& query : taps)
            user.tap(query);
        EXPECT_TRUE(user.sees(shown)) << picture.toStdString();
        user.screenshot(picture);
    }
}

class NewEnterpriseGallery : public EntryJourney {
protected:
    /// Registers an owner whose company is new, and waits for the main page.
    Device& registerCompany(const QString& company) {
        Device& user = start();
        user.tap("注册");
        const QString phone = "13800001234";
        user.type("电话", phone);
        user.type("验证码", requestCode(user, phone));
        user.type("密码1", "12345");
        user.type("密码2", "12345");
        user.type("公司名称", company);
        user.tap({"协议开关", "确定BTN"});
        user.perform("loaded", {});
        return user;
    }
};

TEST_F(NewEnterpriseGallery, EveryListShowsWhyItIsEmpty) {
    Device& user = registerCompany(QString("星月湖畔婚礼策划与宴会设计工作室").repeated(2));

    const Step pages[] = {
        {{"底部导航 > 通知", "分页 > 全部"}, "*还没有通知", "空-通知"},
        {{"底部导航 > 我的"}, "收入金额", "空-我的"},
        {{"四大类 > 已签单"}, "这里还没有订单", "空-我的订单"},
        {{"返回按钮", "公司方案"}, "这个业务还没有上传方案", "空-公司方案"},
        {{"返回按钮", "传输列表"}, "没有正在上传的方案", "空-传输列表"},
        {{"返回按钮", "打开分享记录"}, "还没有分享记录", "空-分享记录"},
        {{"返回按钮", "打开客户点赞记录"}, "还没有客户来过小程序", "空-客户点赞"},
        {{"返回按钮", "打开小程序后台"}, "这里还没有方案", "空-小程序管理"},
        {{"返回按钮", "进入设置页面", "企业账号管理"}, "13800001234", "空-企业人员"},
        {{"申请加入"}, "暂时没有人申请加入", "空-申请加入"},
        {{"返回按钮", "返回按钮", "底部导航 > 方案", "小心心"}, "还没有点赞记录", "空-点赞记录"},
    };
    walk(user, pages);
}

class LongNamesGallery : public Journey {
protected:
    /// Gives the demo company's names of plans, businesses, tags, visitors and itself, and an amount, their long forms,
    /// on the server before anyone logs in. A plan's pictures lie under its name, and move with it.
    void lengthen() {
        server.withStore([this](services::Store& store) {
            for (const auto& [from, to] : renamed)
                renameEverywhere(store.database, from, to);
        });
        for (const QString& key : server.objectKeys()) {
            for (const auto& [from, to] : renamed) {
                if (key.contains(from))
                    server.putObject(QString(key).replace(from, to), *server.object(key));
            }
        }
    }

    static void renameEverywhere(services::Database& database, const QString& from, const QString& to) {
        const QVariantList values{from, to, escaped(from), escaped(to)};
        database.run("UPDATE records SET json = replace(replace(json, ?, ?), ?, ?)", values);
        database.run("UPDATE documents SET text = replace(replace(text, ?, ?), ?, ?)", values);
        database.run("UPDATE official_plans SET json = replace(replace(json, ?, ?), ?, ?)", values);
        database.run("UPDATE notices SET json = replace(replace(json, ?, ?), ?, ?)", values);
        database.run("UPDATE enterprises SET name = replace(name, ?, ?)", {from, to});
        database.run("UPDATE visitors SET nickname = replace(nickname, ?, ?)", {from, to});
    }

    const QString longPlan = QString("朱砂良缘·红墙金瓦下的中式婚礼与十里红妆");
    const std::pair<QString, QString> renamed[8] = {
        {demo::fullPlan.name, longPlan.repeated(2)},
        {demo::ownWeddingPlan.name, "湖畔花园实景·" + longPlan},
        {"宝宝宴", "宝宝宴与百日宴、周岁宴、满月宴及生日宴"},
        {"小型", "二十桌以内的小型婚礼与家宴"},
        {demo::latestVisitor.nickname, QString("晚风与星河都在等你").repeated(3)},
        {demo::company, QString("花间喜事婚礼策划与宴会设计有限公司").repeated(2)},
        {"中式礼成", "中式礼成与新中式宴会的全套布置"},
        // The income of this month's first bill.
        {"35000.0", "12345678.9"},
    };
};

TEST_F(LongNamesGallery, LongNamesElideOrWrap) {
    lengthen();
    Device& user = logIn();
    user.scrollTo("方案列表", "*" + longPlan);
    user.screenshot("长-主页");
    user.tap("*" + longPlan);
    user.screenshot("长-方案预览");
    user.back();
    user.tap({"标签侧边栏", "业务类型 > *宝宝宴与百日宴"});
    user.screenshot("长-方案筛选");
    user.tap("方案筛选 > 确认");
    EXPECT_TRUE(user.sees("标签侧边栏 > *宝宝宴与百日宴"));
    user.screenshot("长-主页-业务");

    const Step pages[] = {
        {{"底部导航 > 我的", "公司方案"}, "*湖畔花园实景·", "长-公司方案"},
        {{"返回按钮", "标签业务编辑"}, "*二十桌以内", "长-标签修改"},
        {{"打开顶部业务"}, "*宝宝宴与百日宴", "长-标签修改-业务"},
        {{"业务Content > *宝宝宴与百日宴"}, "*宝宝宴与百日宴", "长-标签修改-自定义"},
        {{"返回按钮", "打开小程序后台"}, "*花间喜事婚礼策划", "长-小程序管理"},
        {{"小程序方案展示cell#0 > 编辑"}, "*中式礼成与", "长-小程序方案编辑"},
        {{"返回按钮", "返回按钮", "打开客户点赞记录"}, "*晚风与星河", "长-客户点赞"},
        {{"点赞记录cell#0"}, "*晚风与星河", "长-客户点赞详情"},
        {{"返回按钮", "返回按钮"}, "*12,", "长-我的"},
        {{"底部导航 > 账单"}, "*12,345,678", "长-账单-金额"},
    };
    walk(user, pages);
}

} // namespace
} // namespace tavo::test
