/*
 * Checks text before it becomes part of a local path. Refusals go through one function that logs
 * and throws; the variant that returns an empty string catches that throw.
 */
#include "platform/safe_path.h"

#include "platform/log.h"

#include <algorithm>

namespace tavo {

namespace {

// Taken by value, so only the checked copy has its backslashes replaced. "a//b/" passes, while
// "a/../b" does not.
bool staysInside(QString relative) {
    relative.replace('\\', '/'); // As transfers do before they use a path.
    return !relative.isEmpty() && !relative.startsWith('/') &&
           std::ranges::all_of(relative.split('/', Qt::SkipEmptyParts), isPathSegment);
}

} // namespace

void refusePath(const QString& path) {
    const UnsafePath error(path);
    logError(messageOf(error));
    throw error;
}

bool isPathSegment(QStringView name) {
    return !name.isEmpty() && name != u"." && name != u".." && !name.contains('/') && !name.contains('\\') &&
           !name.contains(QChar::Null);
}

QString safeJoin(const QString& base, const QString& relative) {
    if (base.isEmpty() || !staysInside(relative))
        refusePath(relative);
    return base.endsWith('/') ? base + relative : base + '/' + relative;
}

QString safeChild(const QString& base, const QString& name) {
    // Stricter than the join below, which would accept "a/b".
    if (!isPathSegment(name))
        refusePath(name);
    return safeJoin(base, name);
}

QString safeJoinOrEmpty(const QString& base, const QString& relative) {
    try {
        return safeJoin(base, relative);
    } catch (const UnsafePath&) {
        return "";
    }
}

} // namespace tavo
