#include "support/process.h"

#include "platform/data_folder.h"
#include "platform/frame_clock.h"
#include "platform/worker.h"
#include "support/logs.h"

/// The system's font, graphics and media libraries keep allocations until the process ends.
/// A text field of Qt 6.4 loses its copy of a press when no release follows.
extern "C" const char* __lsan_default_suppressions() { // NOLINT(bugprone-reserved-identifier)
    return "leak:libfontconfig\nleak:libglib\nleak:libdbus\nleak:_dri.so\nleak:libGLX\n"
           "leak:libgst\nleak:libpulse\nleak:libsrt\nleak:libQt6QuickTemplates2\n";
}

extern "C" const char* __lsan_default_options() { // NOLINT(bugprone-reserved-identifier)
    return "print_suppressions=0";
}

namespace tavo::test {

TestProcess::TestProcess(int& argc, char** argv) {
    qputenv("QT_QPA_PLATFORM", qEnvironmentVariable("TAVO_TEST_PLATFORM", "offscreen").toUtf8());
    qputenv("DBUS_SESSION_BUS_ADDRESS", "disabled:");
    qputenv("LC_ALL", "C.UTF-8");
    qputenv("QML_DISABLE_DISK_CACHE", "1");
    application_ = std::make_unique<QGuiApplication>(argc, argv);
    captureLog();
    setDataFolder(dataFolder_.path());
    FrameClock::instance().takeOver();
}

TestProcess::~TestProcess() {
    appLifetime().reset();
    drainWorkers();
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
}

} // namespace tavo::test
