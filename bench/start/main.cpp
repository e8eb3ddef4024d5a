// How long the program takes to its first frame, against a bare Qt Quick window.
//
// Both are real processes on the display, timed from before they are started until Qt reports that their first frame
// has been drawn. They take turns, and the medians are compared.
#include "figure.h"
#include "platform/error.h"
#include "services/local_services.h"

#include <QElapsedTimer>
#include <QProcess>
#include <QTemporaryDir>

namespace tavo::bench {
namespace {

constexpr int runs = 9;

double millisecondsToFirstFrame(const QString& program, const QStringList& arguments) {
    QProcess process;
    process.setReadChannel(QProcess::StandardError);
    const auto stop = qScopeGuard([&] {
        process.kill();
        process.waitForFinished();
    });
    QElapsedTimer time;
    time.start();
    process.start(QCoreApplication::applicationDirPath() + '/' + program, arguments);
    for (QByteArray log; !log.toLower().contains("frame rendered"); log += process.readAll()) {
        if (!process.waitForReadyRead())
            throw Error(program + " drew no frame: " + log);
    }
    return static_cast<double>(time.nsecsElapsed()) / 1e6;
}

double firstFrameRatio() {
    qputenv("QT_LOGGING_RULES", "qt.scenegraph.time.renderloop.debug=true");
    qputenv("QSG_RENDER_LOOP", "basic"); // The threaded loop also reports a frame that it has skipped.
    qputenv("QT_FORCE_STDERR_LOGGING", "1");
    qputenv("DBUS_SESSION_BUS_ADDRESS", "disabled:");
    const QTemporaryDir folder;
    // Empty, since the app asks nothing of them before its first frame.
    const services::LocalServices server(folder.filePath("services"));
    const QStringList arguments{"--settings", server.settingsPath(), "--data-dir", folder.filePath("phone")};
    std::vector<double> app, bare;
    for (int run = 0; run < runs; ++run) {
        app.push_back(millisecondsToFirstFrame("tavo", arguments));
        bare.push_back(millisecondsToFirstFrame("bare_window", {}));
    }
    explain("app", percentile(app, 50));
    explain("bare window", percentile(bare, 50));
    return percentile(app, 50) / percentile(bare, 50);
}

} // namespace
} // namespace tavo::bench

int main(int argc, char** argv) {
    const QCoreApplication application(argc, argv);
    try {
        tavo::bench::Figures(argc, argv).report("start.first_frame_vs_bare", 1.1, tavo::bench::firstFrameRatio);
    } catch (const std::exception& error) {
        std::fprintf(stderr, "start: %s\n", error.what());
        return 1;
    }
}
