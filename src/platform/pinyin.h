// Reads Chinese characters as pinyin, for sorting and searching names. Callable from any thread.
#pragma once

#include <QString>

namespace tavo {

/// Loads the converter on a worker, so that the first sort or search does not wait for it. Call it at start-up.
void warmUpPinyin();

/// Lower-case syllables without tones or gaps, "ü" typed as "v": "绿野 A1" gives "lvye A1". Other characters stay.
QString toPinyin(QStringView text);

/// Whether the name contains the query as it stands, or its pinyin contains it in either case.
bool matchesNameOrPinyin(const QString& name, const QString& query);

} // namespace tavo
