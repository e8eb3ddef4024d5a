/*
 * Keeps the push service's state in memory, records notifications in the outbox and plays a tap as
 * the reply that the app listens for.
 */
#include "host/simulated_push.h"

#include "platform/data_folder.h"

#include <QJsonDocument>

namespace tavo {

QString SimulatedPush::registrationId() const {
    // `initialise` copies the consent at that moment, so consent given later has no effect until
    // it is called again.
    return registered_ ? "desktop" + deviceId().left(12) : "";
}

void SimulatedPush::addLocalNotification(const native::LocalNotification& notification) {
    outbox_.add({.kind = "push",
                 .fields = {{"channel", channel_},
                            {"builder", notification.builder},
                            {"id", notification.id},
                            {"title", notification.title},
                            {"text", notification.text}},
                 .heading = "通知",
                 .title = notification.title,
                 .text = notification.text,
                 .detail = channel_});
}

void SimulatedPush::tap(const QString& noticeId) {
    // For the notice "42" the reply carries {"extras":{"通知ID":"42"}}.
    const QJsonObject payload{{"extras", QJsonObject{{"通知ID", noticeId}}}};
    native::reply("OnOpenNotification", QString::fromUtf8(QJsonDocument(payload).toJson(QJsonDocument::Compact)));
}

} // namespace tavo
