// Puts the order pages into the app.
#pragma once

namespace tavo {

/// Makes the order tab, and answers for it and for the detail pages to data and link.
void wireOrders();

} // namespace tavo
