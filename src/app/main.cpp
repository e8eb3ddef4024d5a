/*
 * Reads the options and settings, shows the splash window and makes the rest of the app after its
 * first frame.
 */
#include "app/application.h"
#include "app/options.h"
#include "devtest/test_pages.h"
#include "host/system_desktop.h"
#include "platform/data_folder.h"
#include "platform/settings.h"
#include "platform/version.h"

#include <QApplication>
#include <QIcon>
#include <QQuickWindow>

#include <cstdio>

using namespace tavo;

namespace {

/// Needs no display, so that --help and a faulty setting are answered anywhere.
Options configure(int argc, char** argv) {
    // QCoreApplication::arguments() needs an application object. This one ends with the function,
    // before run() makes the QApplication, as Qt allows one at a time.
    const QCoreApplication core(argc, argv);
    Options options = parseOptions(QCoreApplication::arguments());
    settings() = loadSettings(options.settingsFile);
    setDataFolder(options.dataFolder);
    return options;
}

int run(const Options& options, int argc, char** argv) {
    const QApplication qt(argc, argv);
    SystemDesktop desktop;
    Application app(options.size, desktop);
    const auto start = [&] {
        QApplication::setWindowIcon(QIcon(":/assets/软件图标.png"));
        app.start();
        openTestPage(options.testPage);
    };
    // The queued connection runs start from the event loop after the frame is shown, and the
    // single shot keeps later frames from running it again.
    QObject::connect(&app.window().quickWindow(), &QQuickWindow::frameSwapped, &app.window(), start,
                     static_cast<Qt::ConnectionType>(Qt::QueuedConnection | Qt::SingleShotConnection));
    return QApplication::exec();
}

} // namespace

int main(int argc, char** argv) {
    // Set before the options are parsed, because the default data folder's path contains the
    // application's name.
    QCoreApplication::setApplicationName("Tavo");
    QCoreApplication::setApplicationVersion(appVersion());
    try {
        return run(configure(argc, argv), argc, argv);
    } catch (const std::exception& error) {
        std::fprintf(stderr, "tavo: %s\n", error.what());
        return 1;
    }
}
