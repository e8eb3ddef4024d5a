// Whether a text's characters were measured in a font before: laying them out then loads no glyph from the face.
#pragma once

#include <QFont>
#include <QString>

namespace tavo::test {

/// The glyph loads that laying `text` out in `font` costs the calling thread, as a page's first layout of it would. A
/// text whose glyphs were all measured in that font before costs none.
qint64 glyphsLoadedToLayOut(const QFont& font, const QString& text);

} // namespace tavo::test
