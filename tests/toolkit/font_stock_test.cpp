#include "driver/glyph_loads.h"
#include "platform/http.h"
#include "platform/worker.h"
#include "stage.h"
#include "toolkit/font_stock.h"
#include "toolkit/gesture_router.h"
#include "toolkit/theme_values.h"

#include <QDeadlineTimer>
#include <QFile>
#include <QInputMethodEvent>
#include <QQuickItem>
#include <QQuickWindow>
#include <QSemaphore>
#include <QSet>
#include <QTcpServer>
#include <QTemporaryDir>
#include <QTest>
#include <QtGui/private/qfont_p.h>

#include <functional>

namespace tavo::test {
namespace {

/// The faces that the font cache has set up, one for each family, size and weight.
int facesSetUp() {
    QSet<const QFontEngine*> faces;
    for (const auto& [key, engine] : QFontCache::instance()->engineCache.asKeyValueRange()) {
        if (!key.multi)
            faces.insert(engine.data);
    }
    return static_cast<int>(faces.size());
}

TEST_F(Stage, TheThemesFontsAreSetUpAfterTheFirstFrame) {
    ASSERT_TRUE(QTest::qWaitFor([this] { return window.fonts().complete(); }));
    const int faces = facesSetUp();
    // The theme's kinds of text, its smallest and largest sizes beside them, in Chinese and in digits. The first text
    // that lays out also reads the default font, and a field lays its empty text out in the font that it inherits
    // before it takes its own.
    build(R"(Column {
        Label { text: "婚礼 2026" }
        Caption { text: "档期 12" }
        CardTitle { text: "订单 3" }
        Label { text: "备注"; size: Theme.tiny - 2; bold: true }
        Label { text: "¥ 88"; size: Theme.tabTitle + 2 }
        Text { text: "农历 9"; font { family: Theme.family; pixelSize: Theme.pageTitle; bold: true } }
        Icon { name: "favorite"; size: Theme.tiny }
        Icon { name: "search" }
        Field { text: "客户" }
        TextArea { text: "备注" }
    })");
    user.look();
    EXPECT_EQ(facesSetUp(), faces);

    // And they are held: the cache lets go of a face's data once no font but its own lookup refers to it.
    for (const ui::FontStock::Font& font : ui::FontStock::scale(ui::themeValues())) {
        const QFontPrivate* lookup = QFontPrivate::get(font.font);
        lookup->engineForScript(QChar::Script_Common);
        EXPECT_GT(lookup->engineData->ref.loadRelaxed(), 2) << qPrintable(font.font.toString());
    }
}

// A window's start waits for none of it.
TEST_F(Stage, TheThemesFontsWaitForTheWindowsFirstFrame) {
    QQuickWindow other;
    const ui::FontStock stock(other, ui::themeValues(), nullptr);
    QTest::qWait(100);
    EXPECT_FALSE(stock.complete());
    other.show();
    EXPECT_TRUE(QTest::qWaitFor([&] { return stock.complete(); }));
}

TEST(FontStock, MeasuresTheCharactersOfTheQuotedTexts) {
    const struct {
        const char* qml;
        const char* characters;
    } cases[] = {
        {R"(Label { text: "全部 2"; objectName: "全部" })", "全部 2"},
        {"// 注释 \"开\n合", "开"},
        {R"(Icon { name: "search" } // 搜索)", "search"},
        {"Item {}", ""},
    };
    for (const auto& c : cases)
        EXPECT_EQ(ui::FontStock::charactersOf(QString::fromUtf8(c.qml)), QString::fromUtf8(c.characters)) << c.qml;
}

TEST(FontStock, GivesEachPrintableCharacterOnceInOrder) {
    EXPECT_EQ(ui::FontStock::distinctCharacters(QString::fromUtf8("婚礼 b\ta婚\n礼")), QString::fromUtf8(" ab婚礼"));
    const struct {
        const char* json;
        const char* characters;
    } replies[] = {
        {R"({'名':'\u5a5a\u793c'})", R"('3579:\acu{}名婚礼)"},
        // Control characters, a surrogate pair (left out, as in the text itself) and an escaped backslash before a `u`.
        {R"(["\u0007\u000a\ud83d\ude00\\u5a5a"])", R"("03578[\]adeu)"},
        {R"("\u5a5")", R"("5\au)"},
    };
    for (const auto& reply : replies) {
        EXPECT_EQ(ui::FontStock::charactersOfJson(QString::fromUtf8(reply.json)), QString::fromUtf8(reply.characters))
            << reply.json;
    }
}

// A page that is the first to show a character of the app's texts, its templates' and its packaged ones, or of those
// that the app gives the stock, finds it measured in the theme's fonts: before the stock has read the templates, and
// after it has measured them.
TEST_F(Stage, TheCharactersOfTheTemplatesAndThoseGivenAreMeasuredAheadInEachFontOfTheText) {
    const QString templates = "婚宴致辞司仪主持典礼花艺布置灯光音响摄像跟拍化妆造型伴娘伴郎喜糖请柬签到迎宾甜品香槟塔";
    const QString early = "舞台背景烟花彩排誓词戒指交换父母致谢敬酒答谢合影留念餐桌座位";
    const QString late = "酒水饮料蛋糕切分抛捧游戏互动鲜果拼盘冷菜热炒汤羹主食茶歇";
    const QTemporaryDir folder;
    ASSERT_TRUE(QDir(folder.path()).mkpath("页"));
    QFile file(folder.filePath("页/样.qml"));
    ASSERT_TRUE(file.open(QIODevice::WriteOnly));
    file.write(("Item { Label { text: \"" + templates + "\" } }").toUtf8());
    file.close();
    const QString packaged = "饕餮魑魍魉貔貅觥罍斝觚甗簋龘麤爨";
    QFile text(folder.filePath("文/须知.txt"));
    ASSERT_TRUE(QDir(folder.path()).mkpath("文") && text.open(QIODevice::WriteOnly));
    text.write(("第一条 " + packaged + "\n").toUtf8());
    text.close();

    QQuickWindow other;
    ui::FontStock stock(other, ui::themeValues(), nullptr, folder.filePath("页"), folder.filePath("文"));
    stock.measureAlso(early);
    other.show();
    ASSERT_TRUE(QTest::qWaitFor([&] { return stock.measured(); }, 20000));
    stock.measureAlso(early + early);
    EXPECT_TRUE(stock.measured());
    stock.measureAlso(late + early);
    EXPECT_FALSE(stock.measured());
    ASSERT_TRUE(QTest::qWaitFor([&] { return stock.measured(); }, 20000));

    // A size outside the stock has measured none of them.
    const ui::ThemeValues& theme = ui::themeValues();
    const QFont outside = ui::themeFont(theme.family, theme.tabTitle + 20);
    // The page that shows a packaged text lays it out once.
    EXPECT_EQ(glyphsLoadedToLayOut(ui::themeFont(theme.family, theme.small + 1), packaged), 0);
    EXPECT_GE(glyphsLoadedToLayOut(outside, packaged), packaged.size());
    for (const QString& text : {templates, early, late}) {
        EXPECT_GE(glyphsLoadedToLayOut(outside, text), 1) << qPrintable(text);
        for (const QFont& font :
             {ui::themeFont(theme.family, theme.body), ui::themeFont(theme.family, theme.small, true),
              ui::themeFont(theme.family, theme.pageTitle, true)})
            EXPECT_EQ(glyphsLoadedToLayOut(font, text), 0) << qPrintable(font.toString() + " " + text);
    }
}

/// A small window of its own, shown, with a stock of its own.
struct StockedWindow {
    StockedWindow() {
        window.resize(100, 100);
        window.show();
    }

    QQuickWindow window;
    ui::GestureRouter gestures{window};
    ui::FontStock stock{window, ui::themeValues(), &gestures};
};

// What a tap opens does not wait for it, nor does the next tap, nor typing through an input method, nor a window
// that keeps drawing: a flick's momentum or a spinner asks for frames that the app's own tweens know nothing of.
TEST_F(Stage, TheStockWaitsWhileInputComesOrTheWindowDraws) {
    const struct {
        const char* what;
        std::function<void(QQuickWindow&)> act;
        int every;
    } kinds[] = {
        {"taps", [](QQuickWindow& window) { QTest::mouseClick(&window, Qt::LeftButton, {}, QPoint(10, 10)); }, 200},
        {"typing",
         [](QQuickWindow& window) {
             // As an input method does: to the item that has the focus, not to its window.
             QInputMethodEvent typed;
             typed.setCommitString("婚");
             QCoreApplication::sendEvent(window.contentItem(), &typed);
         },
         200},
        {"frames", [](QQuickWindow& window) { window.update(); }, 5},
    };
    for (const auto& kind : kinds) {
        StockedWindow other;
        ASSERT_TRUE(QTest::qWaitForWindowExposed(&other.window));
        for (const QDeadlineTimer busy(2500); !busy.hasExpired();) {
            kind.act(other.window);
            QTest::qWait(kind.every);
        }
        EXPECT_FALSE(other.stock.complete()) << kind.what;
        EXPECT_TRUE(QTest::qWaitFor([&] { return other.stock.complete(); })) << kind.what;
    }
}

// Nor does what keeps on after the input: a finger that rests on the glass, a picture that a worker decodes, a reply
// on its way. Each lasts longer than the pause after an input, and the stock goes on once it has ended.
TEST_F(Stage, TheStockWaitsForAFingerThatIsDownAWorkerAndARequest) {
    QTcpServer silent; // Takes the request and never answers it.
    ASSERT_TRUE(silent.listen(QHostAddress::LocalHost));
    const struct {
        const char* what;
        std::function<std::function<void()>(QQuickWindow&, Lifetime&)> begin; ///< Gives what ends it.
    } kinds[] = {
        {"a finger down",
         [](QQuickWindow& window, Lifetime&) -> std::function<void()> {
             QTest::mousePress(&window, Qt::LeftButton, {}, QPoint(10, 10));
             return [&window] { QTest::mouseRelease(&window, Qt::LeftButton, {}, QPoint(10, 10)); };
         }},
        {"a worker",
         [](QQuickWindow&, Lifetime& lifetime) -> std::function<void()> {
             const auto gate = std::make_shared<QSemaphore>();
             lifetime.start(onWorker([gate] { gate->acquire(); }));
             return [gate] { gate->release(); };
         }},
        {"a request",
         [&silent](QQuickWindow&, Lifetime& lifetime) -> std::function<void()> {
             lifetime.start(http::get(QUrl(QString("http://127.0.0.1:%1/").arg(silent.serverPort()))));
             return [&lifetime] { lifetime.reset(); };
         }},
    };
    for (const auto& kind : kinds) {
        StockedWindow other;
        ASSERT_TRUE(QTest::qWaitForWindowExposed(&other.window));
        Lifetime lifetime;
        const std::function<void()> end = kind.begin(other.window, lifetime);
        QTest::qWait(2000);
        EXPECT_FALSE(other.stock.complete()) << kind.what;
        end();
        EXPECT_TRUE(QTest::qWaitFor([&] { return other.stock.complete(); })) << kind.what;
        EXPECT_FALSE(workersBusy() || http::underWay()) << kind.what;
    }
}

// Nor does a frame that comes of no input, as that of a page that a message opens: the stock waits until the
// window has drawn what changed, here until the hidden window shows again.
TEST_F(Stage, TheStockWaitsForAFrameThatComesOfNoInput) {
    StockedWindow other;
    ASSERT_TRUE(QTest::qWaitForWindowExposed(&other.window));
    ASSERT_TRUE(QTest::qWaitFor([&] { return other.stock.measured(); }, 30000));
    other.window.hide();
    QQuickItem changed(other.window.contentItem());
    changed.setX(1);
    other.stock.measureAlso("龘");
    QTest::qWait(1000);
    EXPECT_FALSE(other.stock.measured());
    other.window.show();
    EXPECT_TRUE(QTest::qWaitFor([&] { return other.stock.measured(); }));
}

} // namespace
} // namespace tavo::test
