// The theme's values that the toolkit's C++ controls start with. `Theme` stays the one place for them: the window
// reads them from it when it is made, before any control.
#pragma once

#include <QColor>
#include <QString>

class QObject;

namespace tavo::ui {

struct ThemeValues {
    QColor ink;
    QColor secondary;
    QColor press;
    QColor accent;
    QColor tint;
    QColor card;
    QColor well;
    QColor faint;
    QColor hairline;
    QColor income;
    QString family;
    QString iconFamily;
    int body = 15;
    int small = 13;
    int tiny = 12;
    int cardTitle = 16;
    int pageTitle = 17;
    int tabTitle = 22;
    int margin = 16;
    int gap = 12;
    int radius = 14;
    double disabledOpacity = 1;
    double touch = 44;
    double buttonHeight = 48;
};

/// What the window has read; empty families until then.
const ThemeValues& themeValues();

/// Reads the values from the `Theme` singleton.
void readTheme(const QObject& theme);

} // namespace tavo::ui
