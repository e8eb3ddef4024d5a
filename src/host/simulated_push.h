// Stands in for the push service and the system's notification channels.
#pragma once

#include "host/outbox.h"
#include "platform/native.h"

#include <QSet>

namespace tavo {

class SimulatedPush : public native::Push {
public:
    explicit SimulatedPush(Outbox& outbox) : outbox_(outbox) {}

    void setConsent(bool given) override { consent_ = given; }
    void initialise(const QString&) override { registered_ = consent_; }
    void setChannel(const QString& id) override { channel_ = id; }

    /// "" until the service has been initialised with the user's consent.
    QString registrationId() const override;

    /// The outbox kind is "push".
    void addLocalNotification(const native::LocalNotification& notification) override;

    bool hasChannel(const QString& id) const override { return channels_.contains(id); }
    void createChannel(const native::Channel& channel) override { channels_.insert(channel.id); }

    /// As if the user tapped the push that announces this notice.
    static void tap(const QString& noticeId);

private:
    Outbox& outbox_;
    bool consent_ = false;
    bool registered_ = false;
    QString channel_;
    QSet<QString> channels_;
};

} // namespace tavo
