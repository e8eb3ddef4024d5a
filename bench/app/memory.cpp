/*
 * Repeats one round through the app and compares the resident memory after 20 rounds with that
 * after 180 more. What the first 20 rounds load belongs to the base and does not count as growth.
 */
#include "app/measures.h"
#include "figure.h"
#include "platform/error.h"

namespace tavo::bench {
namespace {

void require(const testing::AssertionResult& result) {
    if (!result)
        throw Error(result.message());
}

void makeRound(test::User& user) {
    user.tap({"底部导航 > 方案", "方案按钮#0"});
    require(user.has("图片_0 > 原图", "empty", false));
    user.tap("图片_0");
    require(user.sees("页码"));
    user.back();
    user.back();
    user.tap({"底部导航 > 订单", "进入档期详情#0"});
    require(user.sees("档期详情主页"));
    user.back();
    user.settle();
}

} // namespace

double memoryGrowth(LargeDemo& demo) {
    demo.logIn();
    const auto residentAfter = [&](int rounds) {
        for (int round = 0; round < rounds; ++round)
            makeRound(demo.user);
        explain("MiB", memoryMib("VmRSS:"));
        return memoryMib("VmRSS:");
    };
    const double early = residentAfter(20);
    // Growth from 200 to 210 MiB gives (210 / 200 - 1) * 100 = 5.
    return (residentAfter(180) / early - 1) * 100;
}

} // namespace tavo::bench
