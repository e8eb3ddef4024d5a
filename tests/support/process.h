// Sets a process up for tests: no display, no keyring, an empty data folder, and a frame clock that the test drives.
#pragma once

#include <QGuiApplication>
#include <QTemporaryDir>

namespace tavo::test {

class TestProcess {
public:
    TestProcess(int& argc, char** argv);
    ~TestProcess();

private:
    QTemporaryDir dataFolder_;
    std::unique_ptr<QGuiApplication> application_;
};

} // namespace tavo::test
