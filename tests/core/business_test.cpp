/*
 * Checks how a business hands out ids and names to its categories and their values, and when the
 * built-in wedding categories appear.
 */
#include "data/save_info.h"
#include "support/test.h"

namespace tavo {
namespace {

TEST(Business, NewCategoriesAndValuesTakeTheSmallestFreeId) {
    业务信息 business("生日");
    business.标签信息s.push_back(std::make_shared<标签信息>(styleTag, "风格"));
    for (const char* name : {"A", "B", "C"})
        EXPECT_TRUE(business.新建一个分类(name));
    EXPECT_FALSE(business.新建一个分类("B"));
    // Removal goes by the object itself: a new one with the same id and name as B is not found.
    EXPECT_FALSE(business.删除某标签信息(std::make_shared<标签信息>(1, "B")));
    EXPECT_TRUE(business.删除某标签信息(business.标签信息s[2]));
    business.新建一个分类("D");
    // A, B and C got 0, 1 and 2. With B gone, D takes 1 and stands last, at index 3.
    EXPECT_EQ(business.根据id找_标签信息s_对应索引(1), 3);

    标签信息& category = *business.标签信息s[1];
    EXPECT_TRUE(category.新建一个标签内容("x") && category.新建一个标签内容("y"));
    EXPECT_FALSE(category.新建一个标签内容("x"));
    EXPECT_TRUE(category.删除某个标签内容(category.根据name找_标签内容s_对应子集("x")));
    category.新建一个标签内容("z");
    EXPECT_EQ(category.根据Id找_标签内容s_对应子集(0)->显示标签_内容名, "z");
}

TEST(Business, OnlyOneNamedWeddingGainsBuiltInCategoriesWhenSearched) {
    业务信息 wedding("婚礼");
    // The built-in categories already count here, so their names are taken.
    EXPECT_FALSE(wedding.新建一个分类("色系"));
    EXPECT_EQ(wedding.标签信息s.at(0)->标签ID, -9998);
    EXPECT_EQ(wedding.根据id找_标签信息s_对应索引(-9997), 1);
    EXPECT_EQ(wedding.标签信息s.at(1)->显示标签类型名, "环境");
    EXPECT_EQ(wedding.根据id找_标签信息s_对应索引(-5), -1);

    SaveInfo data;
    EXPECT_EQ(data.尝试获取自定义业务(5), nullptr);
    // The business with id -1 is made on first request and stored, so asking again gives the same
    // object; id 5 is never made.
    const auto builtIn = data.尝试获取自定义业务(-1);
    EXPECT_EQ(builtIn->根据name找_标签信息s_对应索引("风格"), -1);
    EXPECT_EQ(data.尝试获取自定义业务(-1), builtIn);
    EXPECT_EQ(data.自定义业务.size(), 1U);
}

} // namespace
} // namespace tavo
