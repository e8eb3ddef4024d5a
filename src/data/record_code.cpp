#include "data/record_code.h"

#include <QRandomGenerator>

namespace tavo {

QString randomCode() {
    constexpr QStringView alphabet = u"0123456789ABCDEFGHIJKLMNOPQRSTUVWXYZ";
    constexpr int length = 6;
    constexpr auto base = static_cast<quint32>(alphabet.size());
    // Every new record draws a code, so a code is one draw: its characters are the digits of a number below 36⁶.
    quint32 digits = QRandomGenerator::global()->bounded(base * base * base * base * base * base);
    QString code(length, Qt::Uninitialized);
    for (QChar& character : code) {
        character = alphabet[digits % base];
        digits /= base;
    }
    return code;
}

} // namespace tavo
