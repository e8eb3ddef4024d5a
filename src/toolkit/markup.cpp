#include "toolkit/markup.h"

#include <QList>
#include <QRegularExpression>

namespace tavo::ui {
namespace {

constexpr qsizetype deepestNesting = 32;

struct Tag {
    QString name;
    QString opening;
    QString closing;
};

Tag styled(const QString& name, const QString& style) {
    return {name, "<span style=\"" + style + "\">", "</span>"};
}

std::optional<Tag> parseTag(const QString& name, const QString& value) {
    static const QRegularExpression size("^[1-9][0-9]?$");
    static const QRegularExpression color("^#([0-9A-Fa-f]{6})([0-9A-Fa-f]{2})?$");
    if (name == "u" || name == "b")
        return Tag{name, "<" + name + ">", "</" + name + ">"};
    if (name == "size" && size.match(value).hasMatch())
        return styled(name, "font-size:" + value + "px");
    if (const auto match = color.match(value); name == "color" && match.hasMatch())
        return styled(name, "color:#" + match.captured(2) + match.captured(1));
    if (name == "link")
        return Tag{name, "<a style=\"text-decoration:none\" href=\"" + value.toHtmlEscaped() + "\">", "</a>"};
    return std::nullopt;
}

/// Lines of one alignment.
struct Block {
    QString align; ///< Empty for the label's own.
    QString html;
    bool written = false;       ///< Whether it holds text, and not only tags.
    qsizetype lineBreakAt = -1; ///< Where the line break stands with which its text ends, if it does.
};

constexpr QLatin1StringView lineBreak("<br>");

QString plain(QString text) {
    return text.replace("&lt;", "<").replace("&amp;", "&").toHtmlEscaped().replace('\n', lineBreak);
}

/// Closes the innermost open tag of this name; those opened within it go on.
QString closeTag(QList<Tag>& open, const QString& name) {
    QString closed, reopened;
    for (qsizetype i = open.size() - 1; i >= 0; --i) {
        closed += open[i].closing;
        if (open[i].name == name) {
            open.removeAt(i);
            return closed + reopened;
        }
        reopened.prepend(open[i].opening);
    }
    return {};
}

} // namespace

QString escaped(const QString& value) {
    return QString(value).replace('&', "&amp;").replace('<', "&lt;");
}

QString markupToHtml(const QString& markup) {
    // Half an emoji, as a name cut short on another device may hold, would keep the pattern from matching at all.
    if (!markup.isValidUtf16())
        return markupToHtml(QString::fromStdU32String(markup.toStdU32String()));
    static const QRegularExpression tags(R"re(<(/?)(size|color|u|b|align|link)(?:="?([^<>"]*)"?)?>)re");
    QList<Tag> open;
    QStringList aligns; ///< The open alignments, innermost last.
    QList<Block> blocks(1);

    const auto write = [&](QString text) {
        if (text.isEmpty())
            return;
        const QString align = aligns.isEmpty() ? QString() : aligns.last();
        if (blocks.last().align != align && blocks.last().written) {
            // An alignment holds whole lines, so it begins a line of its own, and the line break that leads to the
            // change is the end of that line.
            Block& ended = blocks.last();
            if (ended.lineBreakAt >= 0)
                ended.html.remove(ended.lineBreakAt, lineBreak.size());
            Block next;
            for (qsizetype i = open.size() - 1; i >= 0; --i)
                ended.html += open[i].closing;
            for (const Tag& tag : open)
                next.html += tag.opening;
            blocks << next;
            if (text.startsWith('\n'))
                text.remove(0, 1);
        }
        Block& block = blocks.last();
        block.align = align;
        if (text.isEmpty())
            return;
        block.html += plain(text);
        block.written = true;
        block.lineBreakAt = text.endsWith('\n') ? block.html.size() - lineBreak.size() : -1;
    };

    qsizetype done = 0;
    for (const auto& match : tags.globalMatch(markup)) {
        write(markup.mid(done, match.capturedStart() - done));
        done = match.capturedEnd();
        const QString name = match.captured(2);
        const QString value = match.captured(3);
        if (match.capturedLength(1) > 0) {
            if (name != "align")
                blocks.last().html += closeTag(open, name);
            else if (!aligns.isEmpty())
                aligns.removeLast();
        } else if (const bool room = open.size() + aligns.size() < deepestNesting;
                   room && name == "align" && (value == "left" || value == "center" || value == "right")) {
            aligns << value;
        } else if (const auto tag = room ? parseTag(name, value) : std::nullopt) {
            blocks.last().html += tag->opening;
            open << *tag;
        } else {
            write(match.captured()); // Unknown, or nested too deeply: it shows as text.
        }
    }
    write(markup.mid(done));
    while (!open.isEmpty())
        blocks.last().html += open.takeLast().closing;

    if (blocks.size() == 1 && blocks[0].align.isEmpty())
        return "<span style=\"white-space:pre-wrap\">" + blocks[0].html + "</span>";
    QString html = "<div style=\"white-space:pre-wrap\">";
    for (const Block& block : blocks) {
        if (block.written)
            html += (block.align.isEmpty() ? "<div>" : "<div align=\"" + block.align + "\">") + block.html + "</div>";
    }
    return html + "</div>";
}

} // namespace tavo::ui
