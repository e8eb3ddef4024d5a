#include "data/record_code.h"

#include <QRandomGenerator>

namespace tavo {

QString randomCode() {
    constexpr QStringView alphabet = u"0123456789ABCDEFGHIJKLMNOPQRSTUVWXYZ";
    QString code(6, Qt::Uninitialized);
    for (QChar& character : code)
        character = alphabet[QRandomGenerator::global()->bounded(alphabet.size())];
    return code;
}

} // namespace tavo
