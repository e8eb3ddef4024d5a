// Sets a process up for tests: no display, no keyring, and a frame clock that the test drives.
#pragma once

#include <QGuiApplication>

namespace tavo::test {

class TestProcess {
public:
    TestProcess(int& argc, char** argv);
    ~TestProcess();

private:
    std::unique_ptr<QGuiApplication> application_;
};

} // namespace tavo::test
