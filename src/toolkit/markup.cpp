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
    if (name == "align" && (value == "left" || value == "center" || value == "right"))
        return Tag{name, "<div align=\"" + value + "\">", "</div>"};
    if (name == "link")
        return Tag{name, "<a style=\"text-decoration:none\" href=\"" + value.toHtmlEscaped() + "\">", "</a>"};
    return std::nullopt;
}

QString plain(QString text) {
    return text.replace("&lt;", "<").replace("&amp;", "&").toHtmlEscaped().replace('\n', "<br>");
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
    QString html = "<span style=\"white-space:pre-wrap\">";
    QList<Tag> open;
    qsizetype done = 0;
    for (const auto& match : tags.globalMatch(markup)) {
        html += plain(markup.mid(done, match.capturedStart() - done));
        done = match.capturedEnd();
        if (match.capturedLength(1) > 0) {
            html += closeTag(open, match.captured(2));
        } else if (const auto tag = parseTag(match.captured(2), match.captured(3));
                   tag && open.size() < deepestNesting) {
            html += tag->opening;
            open << *tag;
        } else {
            html += plain(match.captured());
        }
    }
    html += plain(markup.mid(done));
    while (!open.isEmpty())
        html += open.takeLast().closing;
    return html + "</span>";
}

} // namespace tavo::ui
