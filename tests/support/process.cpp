#include "support/process.h"

#include "platform/data_folder.h"
#include "platform/format.h"
#include "platform/frame_clock.h"
#include "platform/worker.h"
#include "support/logs.h"

#include <QFileInfo>
#include <QProcess>

#include <gtest/gtest.h>
#include <unistd.h>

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

bool withoutMediaLibrary() {
    const QString folder = QCoreApplication::applicationDirPath();
    if (!QFile::exists(folder + "/libtavo_video.so"))
        return true;
    // In a folder of the build's, where a hard link costs nothing; a copy where none can be made.
    const QTemporaryDir bare(folder + "/without-media-XXXXXX");
    const QString program = bare.filePath(QFileInfo(QCoreApplication::applicationFilePath()).fileName());
    if (::link(QFile::encodeName(QCoreApplication::applicationFilePath()), QFile::encodeName(program)) != 0)
        QFile::copy(QCoreApplication::applicationFilePath(), program);
    const testing::TestInfo& test = *testing::UnitTest::GetInstance()->current_test_info();
    QProcess run;
    run.setProcessChannelMode(QProcess::ForwardedChannels);
    run.start(program, {format("--gtest_filter={0}.{1}", test.test_suite_name(), test.name())});
    EXPECT_TRUE(run.waitForFinished(120'000));
    EXPECT_TRUE(run.exitStatus() == QProcess::NormalExit && run.exitCode() == 0)
        << "The test failed without the media library";
    return false;
}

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
