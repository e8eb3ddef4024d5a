#include "services/demo/demo.h"

#include "services/store/store.h"

namespace tavo::services {

void seedDemo(Store& store, Bucket&, const Options& options, const Endpoints&) {
    using namespace demo;
    const QDateTime now = QDateTime::currentDateTime();
    for (const Account& account : {owner, administrator, staff, outsider})
        store.accounts.create(account.phone, options.password);
    store.enterprises.create(owner.phone, company, owner.nickname, now.addYears(-2));
    store.enterprises.saveMember(
        {owner.phone, administrator.phone, administrator.nickname, Role::Administrator, now, now});
    store.enterprises.saveMember({owner.phone, staff.phone, staff.nickname, Role::Staff, now, now});
}

} // namespace tavo::services
