/*
 * Runs the built program as a child process and judges it from outside: by its exit status, its
 * merged output and the requests that reach the test's server. The command line is tried without a
 * usable display, the loader's list of libraries is read without running the program, and a last
 * run opens a window on a virtual X display. That run relies on a login made beforehand in the
 * same data folder.
 */
#include "journey/journey.h"
#include "platform/files.h"
#include "platform/version.h"

#include <csignal>

namespace tavo::test {
namespace {

class Program : public Journey {
protected:
    Program() : Journey(Seed::Accounts) {}

    static QString program() { return QCoreApplication::applicationDirPath() + "/tavo"; }
};

TEST_F(Program, AnswersItsCommandLineInOneLineWithoutADisplay) {
    const QString broken = folder.filePath("broken.ini");
    // A port such as 8080 becomes many8080, which is no number.
    writeFile(broken, readFile(server.settingsPath()).replace("port=", "port=many"));
    // Arguments, exit status, and a text that the output must contain.
    const std::tuple<QStringList, int, QString> cases[] = {
        {{"--version"}, 0, appVersion()},
        {{"--settings", broken}, 1, "server/port"},
        {{"--settings", folder.filePath("absent.ini")}, 1, "absent.ini"},
        {{"--size", "huge"}, 1, "--size"},
        {{"--devtest", "none"}, 1, "ceshi"},
        {{"--colour"}, 1, "colour"},
    };
    for (const auto& [arguments, status, answer] : cases) {
        QProcess process;
        process.setProcessChannelMode(QProcess::MergedChannels);
        // No platform plugin is called none, so a run that went on to create the GUI application
        // would abort. env sets the variable for the child alone and passes on the program's exit
        // status.
        process.start("env", QStringList{"QT_QPA_PLATFORM=none", program()} + arguments);
        ASSERT_TRUE(process.waitForFinished(60'000));
        const QString output = QString::fromUtf8(process.readAll()).trimmed();
        EXPECT_EQ(process.exitCode(), status);
        // The closing line break was trimmed, so one that is left means a second line.
        EXPECT_TRUE(output.contains(answer) && !output.contains('\n')) << qPrintable(output);
    }
}

TEST_F(Program, NamesTheRuntimesAndQtCoreBeforeTheLibrariesThatOnlyItUses) {
    // The dynamic loader lists the libraries in the order in which it looks each symbol up.
    QProcess process;
    // With this variable set the loader prints the libraries and ends before main(). Each line
    // starts with the library's name, which is the word kept below.
    process.start("env", {"LD_TRACE_LOADED_OBJECTS=1", program()});
    ASSERT_TRUE(process.waitForFinished(60'000));
    QStringList libraries;
    for (const QByteArray& line : process.readAll().split('\n'))
        libraries.append(QString::fromUtf8(line.trimmed().split(' ').first()));
    const auto place = [&](const QString& library) {
        const auto found = std::ranges::find(libraries, library);
        EXPECT_NE(found, libraries.end()) << qPrintable(library);
        // A missing library gives the list's size, after the expectation above has named it.
        return found - libraries.begin();
    };
    for (const char* first : {"libc.so.6", "libstdc++.so.6", "libQt6Core.so.6"}) {
        for (const char* later : {"libQt6Widgets.so.6", "libQt6QuickTemplates2.so.6", "libqt6keychain.so.1"})
            EXPECT_LT(place(first), place(later)) << first << " after " << later;
    }
}

TEST_F(Program, LogsInAndLoadsInARealWindow) {
    // Leaves a stored login in the folder that the program is given below. Forgetting the requests
    // so far makes sure that the Get_SRinfo awaited is the child's own.
    quit(logInOther(demo::owner, "phone"));
    server.forgetReceived();

    QProcess process;
    process.setProcessChannelMode(QProcess::MergedChannels);
    // setsid puts the child at the head of a new process group. The negative process id given to
    // kill() then reaches xvfb-run, the X server and the program together.
    process.start("setsid", {"xvfb-run", "-a", "env", "QT_QPA_PLATFORM=xcb", program(), "--settings",
                             server.settingsPath(), "--data-dir", folderOf("phone")});
    EXPECT_TRUE(eventually([&] { return !server.scriptRequests("Get_SRinfo").isEmpty(); }));
    EXPECT_EQ(process.state(), QProcess::Running);
    ::kill(-static_cast<pid_t>(process.processId()), SIGTERM);
    process.waitForFinished();
    const QString output = QString::fromUtf8(process.readAll());
    // QML warnings name the .qml file they come from, and a sanitizer's report names its
    // sanitizer.
    EXPECT_FALSE(output.contains(".qml") || output.contains("Sanitizer")) << qPrintable(output);
}

} // namespace
} // namespace tavo::test
