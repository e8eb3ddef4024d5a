// The configuration's file in the data folder, with its three rotating backups.
#pragma once

#include "data/config.h"

namespace tavo {

/// Reads the file or, when that is unusable, the newest backup that reads. Gives the defaults when there is neither.
Config readConfigFile();

/// Updates the backups and replaces the file. It can be stopped at any point: the file is always the former one or the
/// new one. Callable from any thread, one call at a time.
void writeConfigFile(const QByteArray& json);

/// Saves the app's configuration after any save under way, and gives whether the file was written.
Task<bool> saveConfig(bool stampVisit = true);

} // namespace tavo
