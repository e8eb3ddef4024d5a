#include "platform/format.h"

namespace tavo::detail {

QString fill(QStringView pattern, std::initializer_list<QString> values) {
    QString result = "";
    result.reserve(pattern.size());
    for (qsizetype i = 0; i < pattern.size(); ++i) {
        const bool isPlace = pattern[i] == u'{' && i + 2 < pattern.size() && pattern[i + 2] == u'}';
        const int index = isPlace ? pattern[i + 1].digitValue() : -1;
        if (index >= 0 && index < std::ssize(values)) {
            result += values.begin()[index];
            i += 2;
        } else {
            result += pattern[i];
        }
    }
    return result;
}

} // namespace tavo::detail
