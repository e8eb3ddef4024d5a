#include "data/game_manager.h"
#include "driver/glyph_loads.h"
#include "journey/journey.h"
#include "link/scripts.h"
#include "shell/start_up_load.h"
#include "toolkit/font_stock.h"
#include "toolkit/theme_values.h"
#include "toolkit/window.h"

#include <QDirIterator>
#include <QFile>
#include <QTest>

namespace tavo::test {
namespace {

QString charactersOfTheTemplates() {
    QString characters;
    for (QDirIterator file(":/Tavo", {"*.qml"}, QDir::Files, QDirIterator::Subdirectories); file.hasNext();) {
        QFile qml(file.next());
        if (qml.open(QIODevice::ReadOnly))
            characters += ui::FontStock::charactersOf(QString::fromUtf8(qml.readAll()));
    }
    return characters;
}

// The first page to show a customer's name finds its characters measured in the theme's fonts, as those of the
// templates' texts are, though no template holds them and the replies write them as escapes. So does the first to
// show a text that the code sets, such as a message.
TEST_F(Journey, TheCharactersOfWhatTheLoadBringsAreMeasuredWhileTheAppRests) {
    EXPECT_FALSE(功能相关::watchingReplies());
    logIn();
    ASSERT_TRUE(QTest::qWaitFor([] { return StartUpLoad::instance->done(); }));
    // The replies of later requests, those of a reload after a reconnection too, fall in what they open.
    EXPECT_FALSE(功能相关::watchingReplies());
    ASSERT_TRUE(QTest::qWaitFor([] { return ui::Window::instance().fonts().measured(); }, 60000));
    const QString templates = charactersOfTheTemplates();
    // Of messages that the code sets ("图片丢失", "是否放弃方案修改?", "选择媒体", "禁止删除", "设置失败，请稍后重试",
    // "请求超时", "确认删除该订单全部内容吗？", "未能替换原方案…"), the characters that no template holds.
    const QString setByTheCode = "丢弃媒禁稍超吗替";
    for (const QChar c : setByTheCode)
        ASSERT_FALSE(templates.contains(c)) << qPrintable(QString(c));
    // Of the names, those that neither the templates nor those messages hold, each once.
    QString names;
    for (const auto& schedule : saveInfo().总档期) {
        const auto [first, second] = schedule->根据表单类型获取2个主要人名();
        for (const QChar c : first + second) {
            if (c.script() == QChar::Script_Han && !templates.contains(c) && !setByTheCode.contains(c) &&
                !names.contains(c) && names.size() < 30)
                names += c;
        }
    }
    ASSERT_GE(names.size(), 10);

    const ui::ThemeValues& theme = ui::themeValues();
    for (const QString& text : {names, setByTheCode}) {
        // A size outside the stock, which has measured none of them.
        EXPECT_GE(glyphsLoadedToLayOut(ui::themeFont(theme.family, theme.tabTitle + 20), text), text.size());
        for (const QFont& font :
             {ui::themeFont(theme.family, theme.small), ui::themeFont(theme.family, theme.body),
              ui::themeFont(theme.family, theme.cardTitle, true), ui::themeFont(theme.family, theme.pageTitle, true)})
            EXPECT_EQ(glyphsLoadedToLayOut(font, text), 0) << qPrintable(font.toString() + " " + text);
    }
}

} // namespace
} // namespace tavo::test
