/*
 * Returns TAVO_VERSION, which the build supplies, as a QString.
 */
#include "platform/version.h"

namespace tavo {

QString appVersion() {
    return TAVO_VERSION;
}

} // namespace tavo
