/*
 * Fills an empty store and its bucket with the demo enterprise. seedDemo sets up one Seeding,
 * which carries the store and the studio through the steps, and options.seed decides how many of
 * them run. seedCompany creates the accounts before the enterprise and its members.
 */
#include "services/demo/demo.h"

#include "services/bucket/bucket.h"
#include "services/demo/art/photos.h"
#include "services/demo/seeding.h"

namespace tavo::services {
namespace demo {
namespace {

void seedCompany(Seeding& seeding, const QString& password) {
    // The outsider gets an account like the others but no saveMember below, which leaves it
    // without an enterprise.
    for (const Account& account : {owner, administrator, staff, outsider})
        seeding.store.accounts.create(account.phone, password);

    Enterprises& enterprises = seeding.store.enterprises;
    const auto daysAgo = [&](int days) { return seeding.daysAgo(days).toQDateTime(); };
    enterprises.create(owner.phone, company, owner.nickname, daysAgo(900));
    enterprises.update({owner.phone, company, companySignature, companyPhone, companyAddress, owner.phone});
    enterprises.saveMember({owner.phone, owner.phone, owner.nickname, Role::Owner, daysAgo(900), daysAgo(1)});
    enterprises.saveMember(
        {owner.phone, administrator.phone, administrator.nickname, Role::Administrator, daysAgo(640), daysAgo(1)});
    enterprises.saveMember({owner.phone, staff.phone, staff.nickname, Role::Staff, daysAgo(310), daysAgo(2)});
    seeding.studio.draw(enterpriseKey("企业版/logo.png"), [] { return art::emblem({art::blush}); });
}

} // namespace
} // namespace demo

void seedDemo(Store& store, Bucket& bucket, const Options& options, const Endpoints& endpoints) {
    using namespace demo;
    Seeding seeding{store, Studio(bucket.objects()), endpoints.objects};
    seedOfficialPlans(seeding);
    seedDefaultPictures(seeding);
    seedCompany(seeding, options.password);
    // Accounts stops after the company. LargeDemo passes both tests, so it runs the demo's steps
    // and then adds its plans.
    if (options.seed != Seed::Accounts) {
        seedOwnPlans(seeding);
        seedOrders(seeding, options.seed == Seed::LargeDemo);
        seedNotices(seeding);
        seedStorefront(seeding);
        seedShares(seeding);
    }
    if (options.seed == Seed::LargeDemo)
        seedMorePlans(seeding);
    // Stays behind the last step, as seeding draws through this studio.
    seeding.studio.finish();
}

} // namespace tavo::services
