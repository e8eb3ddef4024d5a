// The files that tests read, and readable output for Qt's texts.
#pragma once

#include <QString>

#include <ostream>

namespace tavo::test {

/// The path of a file in tests/fixtures.
QString fixture(const QString& name);

} // namespace tavo::test

QT_BEGIN_NAMESPACE
inline void PrintTo(const QString& text, std::ostream* out) {
    *out << (text.isNull() ? "null" : '"' + text.toStdString() + '"');
}
inline void PrintTo(const QByteArray& bytes, std::ostream* out) {
    *out << '"' << bytes.left(2000).toPercentEncoding(" \"{}[]:,/").toStdString() << '"';
}
QT_END_NAMESPACE
