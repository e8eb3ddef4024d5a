// An enterprise's members as the app reads them, from a script and over the socket alike.
#pragma once

#include <QString>

namespace tavo::services {

class Enterprises;

QString memberListJson(const Enterprises& enterprises, const QString& enterprise);

} // namespace tavo::services
