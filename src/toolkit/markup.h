// The labels' markup: <size=10>, <color=#RRGGBB[AA]>, <u>, <b>, <align="center"> and <link="name">.
#pragma once

#include <QString>

namespace tavo::ui {

/// Makes a value stand for itself within markup. Every text from a user, a peer or a server goes through this.
QString escaped(const QString& value);

/// Qt's rich text for the markup. Tags may stay unclosed, unknown ones show as text, and runs of blanks are kept. An
/// alignment holds whole lines: text on either side of one of its tags goes on another line.
/// The result never refers to a file or an address that Qt would fetch.
QString markupToHtml(const QString& markup);

} // namespace tavo::ui
