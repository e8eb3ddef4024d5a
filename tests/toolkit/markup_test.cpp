#include "support/test.h"
#include "toolkit/markup.h"

#include <QTextBlock>
#include <QTextDocument>

namespace tavo::test {
namespace {

/// Each run of the text as "text:size:colour:underline".
QStringList runsOf(const QString& markup) {
    QTextDocument document;
    document.setHtml(ui::markupToHtml(markup));
    QStringList runs;
    for (auto part = document.begin().begin(); !part.atEnd(); ++part) {
        const QTextCharFormat look = part.fragment().charFormat();
        QString run = part.fragment().text();
        if (look.hasProperty(QTextFormat::FontPixelSize))
            run += ":" + look.property(QTextFormat::FontPixelSize).toString();
        if (look.hasProperty(QTextFormat::ForegroundBrush))
            run += ":" + look.foreground().color().name(QColor::HexArgb);
        runs << (look.fontUnderline() ? run + ":u" : run);
    }
    return runs;
}

TEST(Markup, StylesItsRuns) {
    const std::pair<QString, QStringList> cases[] = {
        {"12800<size=10>.00", {"12800", ".00:10"}},
        {"<u>中式</u>   <u>红色</u>", {"中式:u", "   ", "红色:u"}},
        {"<color=#11223399>a</color>b", {"a:#99112233", "b"}},
        {"<u>a<size=9>b</u>c</size>d", {"a:u", "b:9:u", "c:9", "d"}},
        {"a</b><size=x>1<2<img src=\"http://a/b\">", {"a<size=x>1<2<img src=\"http://a/b\">"}},
        {QString("<u>a</u>") + QChar(0xDE00), {"a:u", "\uFFFD"}},
        {ui::escaped("<b>R&amp;D</b>"), {"<b>R&amp;D</b>"}},
    };
    for (const auto& [markup, runs] : cases)
        EXPECT_EQ(runsOf(markup), runs) << markup.toStdString();
}

} // namespace
} // namespace tavo::test
