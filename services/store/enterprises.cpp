/*
 * Stores enterprises, their members and those who have left. An enterprise is identified by its
 * owner's phone, which is also its account, and a member is looked up by phone alone, so a phone
 * belongs to one enterprise at a time. Changes that touch several tables run in a transaction, so
 * that membership, the departed list and the material manager stay in step.
 */
#include "services/store/enterprises.h"

#include "services/store/database.h"

namespace tavo::services {

namespace {

Member memberFrom(const Database::Row& row) {
    // The table holds the phone before the enterprise while Member has them the other way round,
    // hence the swapped indexes. The order must match the INSERT in saveMember.
    return {.enterprise = row[1].toString(),
            .phone = row[0].toString(),
            .nickname = row[2].toString(),
            .role = Role(row[3].toInt()),
            .joined = QDateTime::fromSecsSinceEpoch(row[4].toLongLong()),
            .lastLogin = QDateTime::fromSecsSinceEpoch(row[5].toLongLong())};
}

} // namespace

void Enterprises::create(const QString& owner, const QString& name, const QString& ownerNickname,
                         const QDateTime& founded) {
    database_.transaction([&] {
        database_.run("INSERT INTO enterprises (account, name, material_manager) VALUES (?, ?, ?)",
                      {owner, name, owner});
        // The owner's phone stands for both the enterprise and the member. The owner also starts
        // as material manager, so that post is filled from the beginning.
        saveMember({owner, owner, ownerNickname, Role::Owner, founded, founded});
    });
}

std::optional<Enterprise> Enterprises::find(const QString& account) const {
    const auto rows = database_.rows(
        "SELECT name, signature, phone, address, material_manager, usable FROM enterprises WHERE account = ?",
        {account});
    if (rows.isEmpty())
        return std::nullopt;
    const auto& row = rows.first();
    return Enterprise{account,           row[0].toString(), row[1].toString(), row[2].toString(),
                      row[3].toString(), row[4].toString(), row[5].toBool()};
}

void Enterprises::update(const Enterprise& enterprise) {
    // The account is the key and cannot be changed here. An account that does not exist changes no
    // row and raises no error.
    database_.run("UPDATE enterprises SET name = ?, signature = ?, phone = ?, address = ?, material_manager = ?,"
                  " usable = ? WHERE account = ?",
                  {enterprise.name, enterprise.signature, enterprise.phone, enterprise.address,
                   enterprise.materialManager, enterprise.usable, enterprise.account});
}

void Enterprises::dissolve(const QString& account) {
    database_.transaction([&] {
        // Each statement takes the account as its one value, so a new table that holds enterprise
        // data needs a line of the same shape here, or its rows would outlive the enterprise. The
        // members' own accounts and devices stay.
        for (const char* statement :
             {"DELETE FROM enterprises WHERE account = ?", "DELETE FROM members WHERE enterprise = ?",
              "DELETE FROM departed WHERE enterprise = ?", "DELETE FROM applications WHERE enterprise = ?",
              "DELETE FROM records WHERE enterprise = ?", "DELETE FROM documents WHERE enterprise = ?",
              "DELETE FROM notices WHERE enterprise = ?", "DELETE FROM likes WHERE enterprise = ?"})
            database_.run(statement, {account});
    });
}

std::optional<Member> Enterprises::member(const QString& phone) const {
    const auto rows = database_.rows("SELECT * FROM members WHERE phone = ?", {phone});
    return rows.isEmpty() ? std::nullopt : std::optional(memberFrom(rows.first()));
}

std::optional<Member> Enterprises::member(const QString& enterprise, const QString& phone) const {
    const auto found = member(phone);
    // A member of another enterprise counts as none, so a caller can check a phone taken from a
    // message against one enterprise.
    return found && found->enterprise == enterprise ? found : std::nullopt;
}

QList<Member> Enterprises::members(const QString& enterprise) const {
    QList<Member> members;
    for (const auto& row :
         database_.rows("SELECT * FROM members WHERE enterprise = ? ORDER BY role DESC, rowid", {enterprise}))
        members << memberFrom(row);
    return members;
}

void Enterprises::saveMember(const Member& member) {
    // On a conflict the stored enterprise is left alone, so saving cannot move a member elsewhere:
    // removeMember has to come first. The row is updated in place and keeps its rowid, so a new
    // nickname or login time does not reorder the list. Times are cut to whole seconds.
    database_.run(
        "INSERT INTO members VALUES (?, ?, ?, ?, ?, ?) ON CONFLICT DO UPDATE SET nickname = excluded.nickname,"
        " role = excluded.role, joined = excluded.joined, last_login = excluded.last_login",
        {member.phone, member.enterprise, member.nickname, int(member.role), member.joined.toSecsSinceEpoch(),
         member.lastLogin.toSecsSinceEpoch()});
}

void Enterprises::removeMember(const Member& member) {
    database_.transaction([&] {
        database_.run("DELETE FROM members WHERE phone = ?", {member.phone});
        // The nickname is copied because the member row that held it has just been deleted.
        database_.run("REPLACE INTO departed VALUES (?, ?, ?)", {member.enterprise, member.phone, member.nickname});
        // The post falls back to the owner, since account is the owner's phone. If owner A had
        // made B material manager, removing B writes A; removing anyone else matches no row.
        database_.run("UPDATE enterprises SET material_manager = account WHERE material_manager = ?", {member.phone});
    });
}

QList<DepartedMember> Enterprises::departed(const QString& enterprise) const {
    QList<DepartedMember> departed;
    for (const auto& row :
         database_.rows("SELECT phone, nickname FROM departed WHERE enterprise = ? ORDER BY rowid", {enterprise}))
        departed << DepartedMember{row[0].toString(), row[1].toString()};
    return departed;
}

void Enterprises::forgetDeparted(const QString& enterprise, const QString& phone) {
    // Both keys are needed, because a phone may have left several enterprises and the others
    // should still list it.
    database_.run("DELETE FROM departed WHERE enterprise = ? AND phone = ?", {enterprise, phone});
}

} // namespace tavo::services
