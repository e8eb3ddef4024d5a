// The small key-value store of this device: preferences.ini in the data folder. Every change is written at once.
#pragma once

#include <QString>

namespace tavo::preferences {

bool has(const QString& key);
int get(const QString& key, int fallback = 0);
void set(const QString& key, int value);
void remove(const QString& key);

} // namespace tavo::preferences
