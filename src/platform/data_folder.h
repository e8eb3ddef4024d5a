// The app's private folder, which holds everything that makes this installation one device.
#pragma once

#include <QString>

namespace tavo {

/// Chooses the folder and creates it. Call it before anything is read or stored. Throws `Error` when it is unusable.
void setDataFolder(const QString& path);

/// An absolute path without a closing "/". Throws `Error` while none has been chosen.
QString dataFolder();

/// 32 hexadecimal digits, drawn when the folder is first used and kept in it: two folders are two devices.
QString deviceId();

} // namespace tavo
