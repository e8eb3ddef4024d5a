// The company's logo, kept on the device and in memory.
#pragma once

#include "platform/picture.h"

namespace tavo {

/// Its key in storage, and the file of the local copy.
QString logoKey();
QString logoFile();

/// The app's own icon where the company has no logo. Null after a failure, which is logged.
Task<Picture> 加载logo(bool 强制重新加载 = false);

} // namespace tavo
