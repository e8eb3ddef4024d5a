// Puts the account's pages into the app.
#pragma once

namespace tavo {

/// Makes the login page and the account's tabs, answers for them to data and link, and asks for the agreement.
void wireAccount();

} // namespace tavo
