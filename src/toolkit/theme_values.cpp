/*
 * Keeps one copy of the theme's values for the whole process: readTheme fills it from an object's
 * properties by name, and themeValues hands it out by reference. Controls made before the first
 * read would start with empty families and invalid colours. A later read changes what the
 * reference shows, but notifies nobody.
 */
#include "toolkit/theme_values.h"

#include <QObject>

namespace tavo::ui {
namespace {

ThemeValues& values() {
    static ThemeValues read;
    return read;
}

} // namespace

const ThemeValues& themeValues() {
    return values();
}

void readTheme(const QObject& theme) {
    // The whole struct is replaced, so the header's defaults do not survive a read: a theme
    // without "body" gives 0, not 15, and a missing colour comes out invalid.
    values() = ThemeValues{
        .ink = theme.property("ink").value<QColor>(),
        .secondary = theme.property("secondary").value<QColor>(),
        .press = theme.property("press").value<QColor>(),
        .accent = theme.property("accent").value<QColor>(),
        .tint = theme.property("tint").value<QColor>(),
        .card = theme.property("card").value<QColor>(),
        .well = theme.property("well").value<QColor>(),
        .faint = theme.property("faint").value<QColor>(),
        .hairline = theme.property("hairline").value<QColor>(),
        .income = theme.property("income").value<QColor>(),
        .family = theme.property("family").toString(),
        .iconFamily = theme.property("iconFamily").toString(),
        .body = theme.property("body").toInt(),
        .small = theme.property("small").toInt(),
        .tiny = theme.property("tiny").toInt(),
        .cardTitle = theme.property("cardTitle").toInt(),
        .pageTitle = theme.property("pageTitle").toInt(),
        .tabTitle = theme.property("tabTitle").toInt(),
        .margin = theme.property("margin").toInt(),
        .gap = theme.property("gap").toInt(),
        .radius = theme.property("radius").toInt(),
        .disabledOpacity = theme.property("disabledOpacity").toDouble(),
        .touch = theme.property("touch").toDouble(),
        .buttonHeight = theme.property("buttonHeight").toDouble(),
    };
}

} // namespace tavo::ui
