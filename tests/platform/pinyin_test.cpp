/*
 * Checks that conversion to pinyin leaves other text alone, and that names match by inner
 * characters or pinyin, ignoring case.
 */
#include "platform/pinyin.h"
#include "support/test.h"

namespace tavo::test {
namespace {

TEST(Pinyin, ReadsChineseAndKeepsTheRest) {
    warmUpPinyin();
    EXPECT_EQ(toPinyin(u"绿野 É1，婚礼💍"), "lvye É1，hunli💍");
    EXPECT_TRUE(matchesNameOrPinyin("中式婚礼", "式婚"));
    EXPECT_TRUE(matchesNameOrPinyin("中式婚礼", "ShiHun"));
    EXPECT_FALSE(matchesNameOrPinyin("中式婚礼", "xishi"));
}

} // namespace
} // namespace tavo::test
