/*
 * Writes each hand-over as numbered files, then raises `added`; the folder itself holds the count,
 * so numbering goes on across runs.
 */
#include "host/outbox.h"

#include "platform/data_folder.h"
#include "platform/files.h"
#include "platform/format.h"

#include <QDir>
#include <QJsonDocument>

namespace tavo {

namespace {

int lastNumber(const QDir& folder) {
    int last = 0;
    // "0007-push.json" counts as 7 and a name without a leading number as 0, so an empty folder
    // leads to 0001.
    for (const QString& name : folder.entryList(QDir::Files))
        last = std::max(last, name.section('-', 0, 0).toInt());
    return last;
}

} // namespace

QString Outbox::folder() {
    return dataFolder() + "/outbox";
}

void Outbox::add(const Handover& handover) {
    const QDir box(folder());
    // The padding makes the order by name, which `records` uses, the order by number up to 9999.
    const QString name = format("{0}-{1}", QString::number(lastNumber(box) + 1).rightJustified(4, '0'), handover.kind);
    QJsonObject fields = handover.fields;
    if (!handover.jpeg.isEmpty()) {
        writeFile(box.filePath(name + ".jpg"), handover.jpeg);
        fields["picture"] = name + ".jpg";
    }
    writeFile(box.filePath(name + ".json"), QJsonDocument(fields).toJson());
    added(handover);
}

std::vector<QJsonObject> Outbox::records(const QString& kind) {
    std::vector<QJsonObject> found;
    for (const QFileInfo& file : QDir(folder()).entryInfoList({"*.json"}, QDir::Files, QDir::Name)) {
        // Kinds contain dashes too, so everything after the first one counts: "0003-share-text"
        // gives "share-text".
        if (file.baseName().section('-', 1) == kind)
            found.push_back(QJsonDocument::fromJson(readFile(file.filePath())).object());
    }
    return found;
}

} // namespace tavo
