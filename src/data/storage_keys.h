// The folders of the bucket in which plans and their copies are kept, as keys with a closing "/".
#pragma once

#include "platform/task.h"

#include <QStringList>

namespace tavo::storageKeys {

inline const QString officialPlans = "ZvTavO/婚礼素材方案/";

// Of the signed-in enterprise.
QString ownPlans();
QString scheduleData();
QString storefront();

/// The keys inside a folder that is given without its closing "/". Those of folder "AB" are not among those of "A".
Task<QStringList> inFolder(QString folder);

} // namespace tavo::storageKeys
