// Runs work on storage keys side by side, except that work on one key keeps the order in which it came.
#pragma once

#include "platform/lifetime.h"
#include "platform/promise.h"

#include <QSet>
#include <QStringList>

#include <list>

namespace tavo {

class KeyOrder {
public:
    /// Starts `work` once all earlier work on any of the keys has ended, well or not. The result is the work's.
    Promise<> enqueue(const QStringList& keys, Task<> work);

private:
    struct Turn {
        QSet<QString> keys;
        Promise<> ended;
    };

    Task<> run(QSet<QString> keys, Task<> work, Promise<> result);

    std::list<Turn> turns_;
    Lifetime lifetime_;
};

} // namespace tavo
