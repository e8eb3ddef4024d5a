// The requests that fetch the enterprise's lists into memory. Each throws when it fails or its reply cannot be read,
// and then leaves its list as it was.
#pragma once

#include "platform/task.h"

namespace tavo::reload {

// An empty reply changes nothing. Records with writes that the server may not have seen yet keep their state here.
Task<> schedules();
Task<> visits();
Task<> businesses();
/// A staff member gets only their own, and a reply to a role that the user no longer holds changes nothing. Like the
/// schedules, it keeps what the server may not have seen.
Task<> bills();
Task<> officialTags();
Task<> hiddenPlans();
/// The storefront's name, introduction, address, phone and pictures.
Task<> storefrontDetails();

/// The owner first, then the administrators, then the staff.
Task<> members();
/// An empty reply empties these two.
Task<> applicants();
Task<> departed();
/// Those that the user may see, newest first, and the unread ones among them.
Task<> notices();

} // namespace tavo::reload
