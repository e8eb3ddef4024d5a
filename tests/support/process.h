// Sets a process up for tests: no display, no keyring, an empty data folder, and a frame clock that the test drives.
#pragma once

#include <QGuiApplication>
#include <QTemporaryDir>

namespace tavo::test {

/// Runs the current test once more in a copy of this program that has no media library beside it, and checks that it
/// passes there. True only in that copy, where the test goes on: `if (!withoutMediaLibrary()) return;`.
bool withoutMediaLibrary();

class TestProcess {
public:
    TestProcess(int& argc, char** argv);
    ~TestProcess();

private:
    QTemporaryDir dataFolder_;
    std::unique_ptr<QGuiApplication> application_;
};

} // namespace tavo::test
