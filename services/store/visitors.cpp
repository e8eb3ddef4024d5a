/*
 * Keeps one row per visitor and a growing log of likes, and turns both into JSON objects. A like
 * carries only the openid, and find() gives the details that belong to it.
 */
#include "services/store/visitors.h"

#include "services/record_text.h"
#include "services/store/database.h"

namespace tavo::services {

void Visitors::add(const Visitor& visitor) {
    // The unique openid makes this overwrite a returning visitor completely, empty fields
    // included. The replacement is a new row that may get another id, so the openid is the key to
    // rely on.
    database_.run("REPLACE INTO visitors (openid, gender, phone, avatar, nickname) VALUES (?, ?, ?, ?, ?)",
                  {visitor.openid, visitor.gender, visitor.phone, visitor.avatar, visitor.nickname});
}

void Visitors::addLike(const QString& enterprise, const QString& openid, const QDateTime& time, const QString& liked) {
    // Stored in whole seconds, so fractions are lost. likes() turns the number back into a
    // record's time text.
    database_.run("INSERT INTO likes (enterprise, openid, time, liked) VALUES (?, ?, ?, ?)",
                  {enterprise, openid, time.toSecsSinceEpoch(), liked});
}

QJsonArray Visitors::likes(const QString& enterprise) const {
    QJsonArray likes;
    for (const auto& row :
         database_.rows("SELECT id, openid, time, liked FROM likes WHERE enterprise = ? ORDER BY id", {enterprise})) {
        likes << QJsonObject{{"id", row[0].toInt()},
                             {"openid", row[1].toString()},
                             {"点赞时间", recordTime(QDateTime::fromSecsSinceEpoch(row[2].toLongLong()))},
                             {"点赞", row[3].toString()}};
    }
    return likes;
}

QJsonArray Visitors::find(const QStringList& openids) const {
    QJsonArray visitors;
    // One query for each id keeps the result in the order of the list. An unknown id adds nothing,
    // and one listed twice appears twice.
    for (const QString& openid : openids) {
        for (const auto& row :
             database_.rows("SELECT id, gender, phone, avatar, nickname FROM visitors WHERE openid = ?", {openid})) {
            visitors << QJsonObject{{"id", row[0].toInt()},      {"openid", openid},
                                    {"性别", row[1].toString()}, {"电话", row[2].toString()},
                                    {"头像", row[3].toString()}, {"昵称", row[4].toString()}};
        }
    }
    return visitors;
}

} // namespace tavo::services
