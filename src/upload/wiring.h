// Connects the upload pages with the layers below.
#pragma once

namespace tavo {

void wireUpload();

} // namespace tavo
