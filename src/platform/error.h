// The exception by which the app's operations fail.
#pragma once

#include <QString>

#include <stdexcept>

namespace tavo {

class Error : public std::runtime_error {
public:
    explicit Error(const QString& message) : std::runtime_error(message.toStdString()) {}
};

inline QString messageOf(const std::exception& error) {
    return QString::fromUtf8(error.what());
}

} // namespace tavo
