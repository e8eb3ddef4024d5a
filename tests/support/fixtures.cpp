/*
 * Joins a name to the fixtures folder that the build sets, without checking that the file exists.
 */
#include "support/fixtures.h"

namespace tavo::test {

QString fixture(const QString& name) {
    return TAVO_FIXTURES "/" + name;
}

} // namespace tavo::test
