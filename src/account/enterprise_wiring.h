// Puts the pages about the enterprise into the app.
#pragma once

namespace tavo {

/// Makes the tabs "通知" and "我的", and answers for them and for the staff's pages to data and link.
void wireEnterprisePages();

} // namespace tavo
