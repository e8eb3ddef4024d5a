// The verification codes that are waiting to be typed: one to a phone and purpose.
#pragma once

#include <QDeadlineTimer>
#include <QString>

#include <functional>
#include <map>

namespace tavo::services {

struct Sms {
    QString phone;
    QString purpose;
    QString code;
};

class SmsCodes {
public:
    static constexpr std::chrono::minutes lifetime{5};
    static constexpr int tries = 5;

    explicit SmsCodes(std::function<void(const Sms&)> deliver) : deliver_(std::move(deliver)) {}

    /// False while an earlier code lives.
    bool send(const QString& phone, const QString& purpose);

    /// The right code works once. Too many wrong ones end it.
    bool redeem(const QString& phone, const QString& purpose, const QString& code);

    void expireAll();

private:
    struct Waiting {
        QString code;
        QDeadlineTimer expiry{lifetime};
        int triesLeft = tries;
    };

    void forgetExpired();

    std::function<void(const Sms&)> deliver_;
    std::map<std::pair<QString, QString>, Waiting> waiting_;
};

} // namespace tavo::services
