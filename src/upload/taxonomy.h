// Finds the enterprise's businesses and tags by their keys, and takes deleted ones out of its plans.
#pragma once

#include "data/business.h"
#include "platform/task.h"

/// Live sync replaces the records and names may repeat, so whoever keeps a business or a tag keeps its key.
namespace tavo::taxonomy {

/// The wedding business first, then the others as they are stored.
std::vector<int> businessKeys();
std::vector<int> sortedBusinessKeys();

/// "婚礼" for the wedding business, whatever its record says.
QString businessName(int key, const QString& whenMissing = "婚礼");

/// Null when there is none. The wedding business gains a built-in category when that is first asked for.
std::shared_ptr<标签信息> category(int business, int id);

// Ids are reused, so no plan may keep one that was deleted. Both save each plan that they change.
void 删除大类型修改方案下标签(int business, int category);
void 删除子标签修改方案下标签(int business, int category, int value);

/// Stops at the first plan that cannot be deleted, and gives its message. Null once all are gone.
Task<QString> deletePlansOf(int business);

} // namespace tavo::taxonomy
