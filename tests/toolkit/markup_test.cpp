/*
 * Turns markup into HTML, loads that into a text document and compares the runs that come out with
 * the expected ones. The check thus rests on what the text engine makes of the HTML, not on how
 * the HTML is spelt.
 */
#include "support/test.h"
#include "toolkit/markup.h"

#include <QTextBlock>
#include <QTextDocument>

namespace tavo::test {
namespace {

/// Each run of the text as "text:size:colour:bold:underline:link:alignment", with only what the run has.
QStringList runsOf(const QString& markup) {
    QTextDocument document;
    document.setHtml(ui::markupToHtml(markup));
    QStringList runs;
    // Alignment belongs to a block and the other looks to a fragment, so both levels are walked.
    for (auto block = document.begin(); block.isValid(); block = block.next()) {
        for (auto part = block.begin(); !part.atEnd(); ++part) {
            const QTextCharFormat look = part.fragment().charFormat();
            QString run = part.fragment().text();
            if (look.hasProperty(QTextFormat::FontPixelSize))
                run += ":" + look.property(QTextFormat::FontPixelSize).toString();
            // A link's colour is left out, so the expected runs of links name only their target.
            if (look.hasProperty(QTextFormat::ForegroundBrush) && !look.isAnchor())
                run += ":" + look.foreground().color().name(QColor::HexArgb);
            if (look.fontWeight() >= QFont::Bold)
                run += ":b";
            if (look.fontUnderline())
                run += ":u";
            if (look.isAnchor())
                run += ":link=" + look.anchorHref();
            if (block.blockFormat().alignment() & Qt::AlignHCenter)
                run += ":center";
            if (block.blockFormat().alignment() & Qt::AlignRight)
                run += ":right";
            runs << run;
        }
    }
    return runs;
}

TEST(Markup, StylesItsRuns) {
    // Colours are written with alpha last and read back with alpha first: #11223399 gives
    // #99112233. Tags may close out of order, a closing tag without an opening one vanishes, and a
    // tag with an unusable value stays as text. Half a surrogate pair becomes U+FFFD. One line
    // break beside an aligned part is used up by the change of block, so of two breaks after it
    // one remains, as U+2028.
    const std::pair<QString, QStringList> cases[] = {
        {"12800<size=10>.00", {"12800", ".00:10"}},
        {"<u>中式</u>   <u>红色</u>", {"中式:u", "   ", "红色:u"}},
        {"<color=#11223399>a</color>b", {"a:#99112233", "b"}},
        {"<u>a<size=9>b</u>c</size>d", {"a:u", "b:9:u", "c:9", "d"}},
        {"a</b><size=x>1<2<img src=\"http://a/b\">", {"a<size=x>1<2<img src=\"http://a/b\">"}},
        {QString("<u>a</u>") + QChar(0xDE00), {"a:u", "\uFFFD"}},
        {ui::escaped("<b>R&amp;D</b>"), {"<b>R&amp;D</b>"}},
        {"<b>粗<u>线</b>尾", {"粗:b", "线:b:u", "尾:u"}},
        {"<link=\"隐私政策\">政策</link>与<link=a&b>协议", {"政策:link=隐私政策", "与", "协议:link=a&b"}},
        {"<align=\"center\">标题</align>\n正文", {"标题:center", "正文"}},
        {"<size=18><align=center><b>标题</b></align></size>\n\n正  文", {"标题:18:b:center", "\u2028正  文"}},
        {"前言\n<align=right><u>合<size=18>计</u></align>", {"前言", "合:u:right", "计:18:u:right"}},
        {"<align=middle>a", {"<align=middle>a"}},
    };
    for (const auto& [markup, runs] : cases)
        EXPECT_EQ(runsOf(markup), runs) << markup.toStdString();
}

} // namespace
} // namespace tavo::test
