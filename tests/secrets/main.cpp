// The credential store in a process of its own, on the session bus of its environment:
//     test_secrets <data folder> write <name> <secret>
//     test_secrets <data folder> remove <name>
#include "platform/data_folder.h"
#include "platform/secrets.h"
#include "support/process.h"
#include "support/wait.h"

int main(int argc, char** argv) {
    const QByteArray bus = qgetenv("DBUS_SESSION_BUS_ADDRESS");
    const tavo::test::TestProcess process(argc, argv);
    qputenv("DBUS_SESSION_BUS_ADDRESS", bus);
    const QStringList arguments = QCoreApplication::arguments();
    if (arguments.size() < 4)
        return 2;
    tavo::setDataFolder(arguments.at(1));
    if (arguments.at(2) == "write" && arguments.size() == 5)
        tavo::test::finish(tavo::secrets::write(arguments.at(3), arguments.at(4)));
    else if (arguments.at(2) == "remove")
        tavo::test::finish(tavo::secrets::remove(arguments.at(3)));
    else
        return 2;
    return 0;
}
