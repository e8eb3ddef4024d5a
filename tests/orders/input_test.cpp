// The input helpers, tried on the longest form that the app has.
#include "order_journey.h"
#include "orders/new_order_page.h"
#include "shell/input_helpers.h"

namespace tavo::test {
namespace {

using Input = OrderJourney;

TEST_F(Input, TheFilterDropsForbiddenCharactersAndTapsPlaceTheCaret) {
    Device& user = logIn();
    const ui::Field field = openPage<新建订单>().child("联系人1名字");
    // Both helpers are attached before any typing, since the filter works on what is entered from
    // then on.
    检测非法字符输入(field);
    可以点击复制粘贴移动光标(field);
    user.type("联系人1名字", "a/~@!#$%^&*￥…;_\"+=中式婚礼 a long name that fills the field");
    EXPECT_EQ(field.text(), "a中式婚礼 a long name that fills the field");

    user.tap("联系人2名字");
    user.tap("联系人1名字");
    EXPECT_TRUE(user.has("联系人1名字", "cursorPosition", field.text().size()));
    // The pause keeps the tap before it from counting as part of the double tap.
    user.wait(1s);
    user.doubleTap("联系人1名字");
    EXPECT_TRUE(user.has("联系人1名字", "selectedText", field.text()));
}

TEST_F(Input, TheEditedFieldStaysAboveTheKeyboardAndThePageComesBack) {
    Device& user = logIn();
    openPage<新建订单>();
    user.tap("报价");
    const QRectF before = user.place("报价");
    // A keyboard 400 high leaves the space above this line, so a field's bottom edge may touch it
    // but not pass it.
    const double keyboardTop = screenSize().height() - 400;
    user.host().setKeyboardHeight(400);
    user.settle();
    EXPECT_LE(user.place("报价").bottom(), keyboardTop);
    EXPECT_GE(user.place("页面标题").top(), 0) << "a list scrolls, and the page stays";

    // Focus is given in code, because this field may lie under the keyboard, where a tap would not
    // reach it.
    ui::Field(UIManager::Sl实例->top()->child("备注内容/内容")).focus();
    user.settle();
    EXPECT_LE(user.place("备注内容 > 内容").bottom(), keyboardTop);

    user.host().setKeyboardHeight(0);
    // The place is compared exactly: a page left slightly shifted after the keyboard has gone
    // fails here.
    EXPECT_EQ(user.place("报价"), before);
}

TEST_F(Input, AFormWithoutAListIsLifted) {
    Device& user = start();
    user.tap("密码inp");
    const QRectF before = user.place("密码inp");
    // The login page has no list to scroll, so the form itself has to move.
    user.host().setKeyboardHeight(600);
    user.settle();
    EXPECT_LE(user.place("密码inp").bottom(), screenSize().height() - 600);
    user.host().setKeyboardHeight(0);
    EXPECT_EQ(user.place("密码inp"), before);
}

} // namespace
} // namespace tavo::test
