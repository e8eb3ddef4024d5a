/*
 * Checks single script calls, from the fields the server receives to the reply handed back or the
 * error thrown and logged. finish waits for a call to end, so its result or its exception reaches
 * the test directly.
 */
#include "core_fixture.h"
#include "link/scripts.h"
#include "platform/settings.h"

namespace tavo::test {
namespace {

using namespace testing;
using ScriptsTest = CoreTest;

const QString script = "zvtavo/GetHLFA.php";

TEST_F(ScriptsTest, FieldsArriveUnchangedAndInOrder) {
    // Plus, ampersand, equals sign and %41 would arrive changed if the form encoding were skipped
    // or undone twice.
    const QString awkward = "a+b & c=%41 婚礼\n";
    finish(功能相关::访问Php(script, {{"本人tel", awkward}, {"Json", ""}, {"a", "1"}}));
    finish(功能相关::访问Php(script));

    const auto requests = server.scriptRequests();
    ASSERT_EQ(requests.size(), 2);
    EXPECT_EQ(requests[0].path, "/" + script);
    EXPECT_THAT(requests[0].fields, ElementsAre(Pair("本人tel", awkward), Pair("Json", ""), Pair("a", "1")));
    EXPECT_THAT(requests[1].fields, IsEmpty());
}

TEST_F(ScriptsTest, WhateverComesWithASuccessStatusIsAReplyWithoutItsByteOrderMarks) {
    const std::pair<QString, QString> cases[] = {
        {QStringLiteral("\uFEFF\uFEFF[1,\uFEFF2]"), "[1,2]"}, {"", ""}, {"连接失败", "连接失败"}};
    for (const auto& [body, reply] : cases) {
        server.answer(script, body, 1);
        // This starting text tells an empty reply that was handed over from a callback that never
        // ran.
        QString handed = "not called";
        EXPECT_EQ(finish(功能相关::访问Php(script, {}, [&](const QString& text) { handed = text; })), reply);
        EXPECT_EQ(handed, reply);
    }
}

TEST_F(ScriptsTest, FailuresAreLoggedWithTheAddressButWithoutTheFields) {
    server.fail(script, 1);
    EXPECT_THROW(finish(功能相关::访问Php(script, {{"登录账号的密码", password}})), Error);
    server.hang(script, 1);
    EXPECT_THROW(finish(功能相关::访问Php(script, {}, {}, 1)), Error);
    // A null value is refused, unlike the empty string that the first test sends.
    EXPECT_THROW(finish(功能相关::访问Php(script, {{"tel", QString()}})), Error);
    server.clearFaults();
    EXPECT_THROW(finish(功能相关::访问Php(script, {}, [](const QString&) { throw Error("unreadable"); })), Error);

    // One line each for the failed request, the hang, the null field and the throwing callback.
    EXPECT_EQ(logLines().filter("访问地址: " + settings().scriptsBase + "/" + script + " ").size(), 4);
    EXPECT_FALSE(logged(password));
}

} // namespace
} // namespace tavo::test
