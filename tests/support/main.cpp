/*
 * Runs all tests within one TestProcess, which is set up after GoogleMock has taken its own flags
 * out of the arguments.
 */
#include "support/process.h"

#include <gmock/gmock.h>

int main(int argc, char** argv) {
    testing::InitGoogleMock(&argc, argv);
    const tavo::test::TestProcess process(argc, argv);
    return RUN_ALL_TESTS();
}
