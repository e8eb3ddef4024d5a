// Puts the order pages into the app.
#pragma once

namespace tavo {

/// Makes the order tab and the bills tab, and answers for the former and for the detail pages to data and link.
void wireOrders();

/// Makes the order pages' own C++ items types of the templates' module `Tavo.Orders`, before any template uses them.
void registerOrderTypes();

} // namespace tavo
