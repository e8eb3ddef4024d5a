// Records what a phone would have handed to another app, under outbox/ in the data folder.
#pragma once

#include "platform/event.h"

#include <QJsonObject>

#include <vector>

namespace tavo {

/// One hand-over, and the card that shows it to the user.
struct Handover {
    QString kind;       ///< Names its files: "0007-<kind>.json", and ".jpg" for a picture.
    QJsonObject fields; ///< The record.
    QString heading;    ///< What would have happened.
    QString title;
    QString text;
    QString detail;
    QByteArray jpeg;
};

class Outbox {
public:
    void add(const Handover& handover);

    /// The records of one kind, oldest first, those of earlier runs included.
    static std::vector<QJsonObject> records(const QString& kind);

    static QString folder();

    Event<const Handover&> added;
};

} // namespace tavo
