/*
 * Writes a line at critical level under logCategory, without added quotes.
 */
#include "platform/log.h"

#include <QLoggingCategory>

namespace tavo {

void logError(const QString& line) {
    static const QLoggingCategory category(logCategory);
    QMessageLogger().critical(category).noquote() << line;
}

} // namespace tavo
