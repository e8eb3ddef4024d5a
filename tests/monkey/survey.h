// One look at the screen: which page or popup is in front, and what can be worked there.
#pragma once

#include <QPointer>
#include <QQuickItem>
#include <QSet>

namespace tavo::test {

struct Control {
    enum class Kind { Button, Field, Draggable };

    QPointer<QQuickItem> item;
    Kind kind = Kind::Button;
    /// The same for the same control of each row, and on each visit to its page.
    QString key;
};

struct Survey {
    static Survey take();

    /// The template of the page, tab or popup in front.
    QString place;
    /// Some may be disabled, scrolled away or covered.
    std::vector<Control> controls;
    QSet<QString> templates;
    /// The template in which a spinner turns; empty when none does.
    QString waitingIn;
};

/// The templates that the app has, named as in a survey.
QStringList allTemplates();

} // namespace tavo::test
