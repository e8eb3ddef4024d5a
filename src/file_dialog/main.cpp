// The desktop's file dialog, as a program of its own: the one part that needs Qt Widgets, which the app then neither
// loads nor starts. The phone has its gallery instead.
//
// Usage: tavo-file-dialog TITLE FOLDER FILTER one|many
// Writes the folder that the dialog ended in and then each chosen file, each followed by a null byte, and exits with 0;
// with 1 when the user cancels.
#include <QApplication>
#include <QFile>
#include <QFileDialog>

#include <cstdio>

int main(int argc, char** argv) {
    const QApplication application(argc, argv);
    const QStringList arguments = QApplication::arguments();
    if (arguments.size() != 5 || (arguments[4] != "one" && arguments[4] != "many")) {
        std::fputs("Usage: tavo-file-dialog TITLE FOLDER FILTER one|many\n", stderr);
        return 2;
    }
    QFileDialog dialog(nullptr, arguments[1], arguments[2], arguments[3]);
    dialog.setFileMode(arguments[4] == "one" ? QFileDialog::ExistingFile : QFileDialog::ExistingFiles);
    if (dialog.exec() != QDialog::Accepted)
        return 1;
    QByteArray chosen = QFile::encodeName(dialog.directory().absolutePath()) + '\0';
    for (const QString& file : dialog.selectedFiles())
        chosen += QFile::encodeName(file) + '\0';
    std::fwrite(chosen.constData(), 1, static_cast<std::size_t>(chosen.size()), stdout);
    return std::fflush(stdout) == 0 ? 0 : 3;
}
