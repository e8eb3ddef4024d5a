// The enterprises and their members, present and departed. An enterprise is known by its owner's phone.
#pragma once

#include <QDateTime>
#include <QList>

#include <optional>

namespace tavo::services {

class Database;

enum class Role { Staff, Administrator, Owner };

struct Enterprise {
    QString account;
    QString name;
    QString signature;
    QString phone;
    QString address;
    QString materialManager;
    bool usable = true;
};

struct Member {
    QString enterprise;
    QString phone;
    QString nickname;
    Role role = Role::Staff;
    QDateTime joined;
    QDateTime lastLogin;
};

struct DepartedMember {
    QString phone;
    QString nickname;
};

class Enterprises {
public:
    explicit Enterprises(Database& database) : database_(database) {}

    /// The owner becomes its first member and its material manager.
    void create(const QString& owner, const QString& name, const QString& ownerNickname, const QDateTime& founded);
    std::optional<Enterprise> find(const QString& account) const;
    void update(const Enterprise& enterprise);

    /// Removes it with its members and all of its data. The members keep their accounts.
    void dissolve(const QString& account);

    /// A phone is a member of one enterprise at most.
    std::optional<Member> member(const QString& phone) const;
    std::optional<Member> member(const QString& enterprise, const QString& phone) const;

    /// The highest role first, then in the order of joining.
    QList<Member> members(const QString& enterprise) const;

    /// Adds the member, or changes the nickname, role and times of a present one.
    void saveMember(const Member& member);

    /// Lists the member as departed, and gives the owner the material right that it may have held.
    void removeMember(const Member& member);

    /// Those whose customers have not been handed over yet.
    QList<DepartedMember> departed(const QString& enterprise) const;
    void forgetDeparted(const QString& enterprise, const QString& phone);

private:
    Database& database_;
};

} // namespace tavo::services
