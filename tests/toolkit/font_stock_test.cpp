#include "stage.h"
#include "toolkit/font_stock.h"
#include "toolkit/theme_values.h"

#include <QQuickWindow>
#include <QSet>
#include <QTest>
#include <QtGui/private/qfont_p.h>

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
    // that lays out also reads the default font.
    build(R"(Column {
        Label { text: "婚礼 2026" }
        Caption { text: "档期 12" }
        CardTitle { text: "订单 3" }
        Label { text: "备注"; size: Theme.tiny - 2; bold: true }
        Label { text: "¥ 88"; size: Theme.tabTitle + 2 }
        Text { text: "农历 9"; font { family: Theme.family; pixelSize: Theme.pageTitle; bold: true } }
        Icon { name: "favorite"; size: Theme.tiny }
        Icon { name: "search" }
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
    const ui::FontStock stock(other, ui::themeValues());
    QTest::qWait(100);
    EXPECT_FALSE(stock.complete());
    other.show();
    EXPECT_TRUE(QTest::qWaitFor([&] { return stock.complete(); }));
}

} // namespace
} // namespace tavo::test
