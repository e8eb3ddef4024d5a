// The credential store: the system's keyring where one runs, otherwise an encrypted file in the data folder.
#pragma once

#include "platform/task.h"

#include <QString>

/// Entries belong to this device id. The login password is kept under the login phone.
namespace tavo::secrets {

/// Null when there is no such entry.
Task<QString> read(QString name);

Task<> write(QString name, QString secret);

/// Await it before a restart or a quit. Elsewhere: `appLifetime().start(secrets::remove(name))`.
Task<> remove(QString name);

} // namespace tavo::secrets
