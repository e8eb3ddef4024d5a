// A second device as the app knows one: it changes what the services store, and its live-sync messages arrive.
#pragma once

#include "link/agreement_type.h"
#include "link/live_sync.h"
#include "monkey/dice.h"
#include "services/local_services.h"

namespace tavo::test {

/// It prefers the records that the user has open.
class Colleague {
public:
    Colleague(Dice& dice, services::LocalServices& server) : dice_(dice), server_(server) {}

    /// Only while the app is logged in.
    void act();

private:
    template <typename Record>
    void save(const Record& record);
    template <typename Record>
    void remove(const Record& record);
    template <typename Records>
    void replaceAll(const Records& records);

    void changeSchedule();
    void changeVisit();
    void changeBill();
    void deletePlan();
    void hidePlan();
    void changeBusinesses();
    void changeRole();
    void removeMember();
    void passMaterialRight();
    void applyToJoin();
    void sendNotice();

    void announce(企业版刷新分类 category, const QStringList& details = {});
    void send(AgreementType kind, const QString& text);
    QString anyMember();

    Dice& dice_;
    services::LocalServices& server_;
};

} // namespace tavo::test
