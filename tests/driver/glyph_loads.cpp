#include "driver/glyph_loads.h"

#include <QFontMetricsF>

#include <dlfcn.h>

#include <cstdint>

namespace {

/// Each thread's own: a picture drawn on another one meanwhile does not count.
thread_local qint64 glyphLoads = 0;

} // namespace

// The test programs define the face's glyph loader themselves, so that Qt's font engine calls it here, where it is
// counted and goes on to the font library's own.
extern "C" int FT_Load_Glyph(void* face, unsigned glyph, std::int32_t flags) {
    using Loader = int (*)(void*, unsigned, std::int32_t);
    static const auto library = reinterpret_cast<Loader>(dlsym(RTLD_NEXT, "FT_Load_Glyph"));
    ++glyphLoads;
    return library(face, glyph, flags);
}

namespace tavo::test {

qint64 glyphsLoadedToLayOut(const QFont& font, const QString& text) {
    const qint64 before = glyphLoads;
    QFontMetricsF(font).horizontalAdvance(text);
    return glyphLoads - before;
}

} // namespace tavo::test
