// One life of the app under the monkey: test_monkey FOLDER STEPS SEED LIFE. It ends early when the app does.
#include "monkey/monkey.h"
#include "monkey/trail.h"
#include "platform/error.h"
#include "platform/files.h"
#include "services/demo/demo.h"
#include "services/store/store.h"
#include "support/process.h"
#include "support/seeded.h"

#include <unistd.h>

#include <csignal>

namespace tavo::test {
namespace {

namespace demo = services::demo;

constexpr int stepsBetweenChecks = 200;
constexpr unsigned frozenAfterSeconds = 240;

bool warned() {
    return testing::UnitTest::GetInstance()->Failed();
}

void report(const char* what, const QString& value) {
    std::printf("%s %s\n", what, qUtf8Printable(value));
}

int roam(Monkey& monkey, int steps) {
    int done = 0;
    while (done < steps && !monkey.finished() && !warned()) {
        // Each step rearms the alarm, which also covers a goHome that follows the step. The
        // patience of goHome therefore has to stay below this limit.
        alarm(frozenAfterSeconds);
        monkey.step();
        ++done;
        // With 450 steps the monkey goes home after 200, 400 and 450. A life that finishes early
        // skips this.
        if (done % stepsBetweenChecks == 0 || done == steps)
            monkey.goHome();
    }
    return done;
}

void offerUpdate(services::LocalServices& server) {
    server.putObject("app/Tavo.apk", QByteArray(2'000'000, 'p'));
    server.announceUpdate(99, "app/Tavo.apk");
}

void useUpDevices(services::LocalServices& server, const demo::Account& account) {
    server.withStore([&](services::Store& store) {
        // Fills every device slot of the account, so the phone under test comes on top of the
        // limit.
        for (int i = 0; i < services::Accounts::deviceLimit; ++i)
            store.accounts.bindDevice(account.phone, {format("old{0}", i), "旧手机", "<b>", i});
    });
}

void live(const QString& folder, int steps, quint32 seed, int life) {
    // Gives each life its own repeatable sequence: seed 7, life 3 yields 7003. Lives must stay
    // below 1000 to keep seeds apart.
    Dice dice(seed * 1000 + life);
    const std::array accounts{demo::owner, demo::administrator, demo::staff};
    // The first life is never the outsider's. Otherwise the seed fixes the account, so later lives
    // mostly return to the same one.
    const demo::Account account = life > 0 && dice.oneIn(8) ? demo::outsider : accounts[seed % accounts.size()];
    qputenv("TAVO_SIZE", qEnvironmentVariable("TAVO_SIZE", seed % 4 == 3 ? "820x1180" : "390x844").toUtf8());

    // Either the app starts again on what it has left behind, or everything is new.
    const QString world = folder + "/world";
    // Must happen before the server and the device open their folders in it. The monkey's album
    // and memory lie outside and survive.
    if (dice.oneIn(2))
        removeFolder(world);
    trail("life {0} of seed {1}, as {2}", life, seed, account.phone);
    services::LocalServices server(world + "/services", seeded(services::Seed::Demo));
    if (dice.oneIn(10))
        offerUpdate(server);
    if (life > 0 && dice.oneIn(6))
        useUpDevices(server, account);
    Device device({.settingsFile = server.settingsPath(), .dataFolder = world + "/phone", .agreed = !dice.oneIn(8)});

    Monkey monkey(dice, server, device, folder, account.phone);
    report("steps", QString::number(roam(monkey, steps)));
    for (const QString& name : allTemplates())
        report(monkey.reached().contains(name) ? "reached" : "missed", name);
}

} // namespace
} // namespace tavo::test

int main(int argc, char** argv) {
    using namespace tavo;
    const test::TestProcess process(argc, argv);
    std::signal(SIGALRM, [](int) { std::abort(); }); // The sanitizer then shows where the app froze.
    const QStringList arguments = QCoreApplication::arguments();
    try {
        test::live(arguments.at(1), arguments.at(2).toInt(), arguments.at(3).toUInt(), arguments.at(4).toInt());
    } catch (const std::exception& error) {
        // Counts as a test failure, so warned() turns true and the exit code becomes 1.
        ADD_FAILURE() << error.what();
    }
    return test::warned() ? 1 : 0;
}
