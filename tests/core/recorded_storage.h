// A native side that writes down which objects it is asked to copy or delete.
#pragma once

#include "platform/native.h"

namespace tavo::test {

/// Installed for as long as it lives.
struct RecordedStorage : native::Host {
    RecordedStorage() { native::install(this); }
    ~RecordedStorage() override { native::install(nullptr); }

    Promise<> begin(const QString&, const QString& method, const QVariantList& arguments) override {
        if (method == "删除oss文件s")
            deleted << arguments.at(0).toStringList();
        else
            copied << arguments.at(0).toString() + " > " + arguments.at(1).toString();
        const Promise<> done;
        done.resolve();
        return done;
    }

    QStringList deleted;
    QStringList copied; ///< "source > target".
};

} // namespace tavo::test
