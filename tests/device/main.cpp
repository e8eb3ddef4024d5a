/*
 * Runs a test process that answers with what OtherDevice::serve returns.
 */
#include "journey/other_device.h"
#include "support/process.h"

int main(int argc, char** argv) {
    const tavo::test::TestProcess process(argc, argv);
    return tavo::test::OtherDevice::serve(QCoreApplication::arguments());
}
