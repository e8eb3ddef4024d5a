// Puts the browsing of plans into the app.
#pragma once

namespace tavo {

/// Makes the home tab, and lets it answer to data and link.
void wireBrowse();

} // namespace tavo
