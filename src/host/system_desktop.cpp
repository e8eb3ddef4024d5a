/*
 * Shows the file dialog without blocking, as a coroutine that resumes when the dialog has
 * finished. A restart goes in steps: the command line is saved, a routine is registered to run
 * when the application object is destroyed, and the event loop is told to exit. That routine then
 * replaces the process image.
 */
#include "host/system_desktop.h"

#include "platform/await.h"
#include "platform/log.h"

#include <QApplication>
#include <QDesktopServices>
#include <QFileDialog>

#include <unistd.h>

#include <cerrno>

namespace tavo {

namespace {

QByteArrayList commandLine; // Kept here: the application object is gone by the time that it is needed.

void runAgain() {
    std::vector<char*> arguments;
    // By reference, since the pointers must lead into `commandLine` itself and stay valid until
    // `execv`.
    for (QByteArray& argument : commandLine)
        arguments.push_back(argument.data());
    arguments.push_back(nullptr);
    execv(arguments.front(), arguments.data());
    // Reached only on failure, as a successful `execv` does not return.
    logError("重启应用程序失败：{0}", qt_error_string(errno));
}

QString filterFor(MediaKind kind) {
    const QString patterns = kind == MediaKind::Picture ? "*.jpg *.jpeg *.png *.webp *.bmp *.heic"
                                                        : "*.mp4 *.mov *.m4v *.mkv *.webm *.avi *.3gp";
    // The patterns are repeated in capitals so that "A.JPG" is also found where case matters.
    return format("{0} ({1} {2})", kind == MediaKind::Picture ? "图片" : "视频", patterns, patterns.toUpper());
}

} // namespace

Task<QStringList> SystemDesktop::chooseFiles(MediaKind kind, int maximum) {
    const QString title =
        format(kind == MediaKind::Picture ? "选择图片（最多{0}张）" : "选择视频（最多{0}个）", maximum);
    const Owned<QFileDialog> dialog(new QFileDialog(nullptr, title, lastFolder_, filterFor(kind)));
    // The dialog cannot enforce a maximum above 1, so the caller may get more files than it asked
    // for.
    dialog->setFileMode(maximum == 1 ? QFileDialog::ExistingFile : QFileDialog::ExistingFiles);
    dialog->setWindowModality(Qt::ApplicationModal);
    dialog->show();
    co_await emitted(dialog.get(), &QDialog::finished);
    if (dialog->result() != QDialog::Accepted)
        co_return {};
    // Remembered only after an accepted choice; the next dialog starts there.
    lastFolder_ = dialog->directory().absolutePath();
    co_return dialog->selectedFiles();
}

bool SystemDesktop::open(const QUrl& address) {
    return QDesktopServices::openUrl(address);
}

void SystemDesktop::quit() {
    // Queued, so that it also holds when the event loop has yet to start.
    QMetaObject::invokeMethod(qApp, [] { QCoreApplication::exit(); }, Qt::QueuedConnection);
}

void SystemDesktop::restart() {
    // A command line that is already set means a restart is under way, so the routine is not
    // registered twice.
    if (!commandLine.isEmpty())
        return;
    // `execv` does not search the PATH, so the first entry is the full path and not the name that
    // was typed.
    commandLine = {QFile::encodeName(QCoreApplication::applicationFilePath())};
    for (const QString& argument : QCoreApplication::arguments().mid(1))
        commandLine.append(argument.toLocal8Bit());
    qAddPostRoutine(runAgain);
    quit();
}

} // namespace tavo
