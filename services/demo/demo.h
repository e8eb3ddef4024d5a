// The demo enterprise: how it is seeded, and what tests can rely on finding in it.
#pragma once

#include "services/options.h"

namespace tavo::services {

class Bucket;
struct Store;

/// Fills an empty store and its bucket. Apart from its dates, which lie around today, the result is always the same.
void seedDemo(Store& store, Bucket& bucket, const Options& options, const Endpoints& endpoints);

namespace demo {

struct Account {
    const char* phone;
    const char* nickname;
};

inline constexpr const char* company = "花间喜事";
/// Also the material manager. The owner's phone is the enterprise's account.
inline constexpr Account owner{"12345678901", "王小明"};
inline constexpr Account administrator{"12345678902", "李芳"};
inline constexpr Account staff{"12345678903", "赵一诺"};
/// Belongs to no enterprise.
inline constexpr Account outsider{"12345678904", ""};

} // namespace demo
} // namespace tavo::services
