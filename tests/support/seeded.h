// Starts the local services of a test from a seeded folder that all tests share, since seeding takes seconds.
#pragma once

#include "platform/date_time.h"
#include "platform/files.h"
#include "platform/format.h"
#include "services/local_services.h"
#include "support/fixtures.h"

#include <QCryptographicHash>
#include <QDirIterator>
#include <QLockFile>

namespace tavo::test {

inline constexpr const char* demoPassword = "demo1234";

/// Changes with the code that decides what a seeded folder holds.
inline QString seedVersion() {
    QStringList sources;
    for (const char* folder : {"../../services/demo", "../../services/store"}) {
        for (QDirIterator files(fixture(folder), QDir::Files, QDirIterator::Subdirectories); files.hasNext();)
            sources << files.next();
    }
    sources.sort();
    QCryptographicHash hash(QCryptographicHash::Sha1);
    for (const QString& source : sources)
        hash.addData(readFile(source));
    return hash.result().toHex().first(12);
}

/// The first test of the day seeds the folder while the others wait. Its dates lie around `DateTime::today()`.
inline services::Options seeded(services::Seed seed) {
    const QString folder = QDir::temp().filePath(
        format("tavo-seed-{0}-{1}-{2}", int(seed), DateTime::today().toString("yyyyMMdd"), seedVersion()));
    QLockFile lock(folder + ".lock");
    lock.setStaleLockTime(0);
    while (!QFileInfo::exists(folder + "/complete")) {
        if (lock.tryLock(200) && !QFileInfo::exists(folder + "/complete")) {
            removeFolder(folder);
            {
                const services::LocalServices seeding(folder, {.seed = seed, .password = demoPassword});
            }
            writeFile(folder + "/complete", {});
        }
    }
    return {.password = demoPassword, .copyOf = folder};
}

} // namespace tavo::test
