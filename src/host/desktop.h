// What the host needs of the computer that it runs on. Tests put a script in its place.
#pragma once

#include "platform/task.h"

#include <QStringList>
#include <QUrl>

namespace tavo {

enum class MediaKind { Picture, Video };

class Desktop {
public:
    virtual ~Desktop() = default;

    /// The files that the user chose, which may be more than `maximum`; none when the user cancelled.
    virtual Task<QStringList> chooseFiles(MediaKind kind, int maximum) = 0;

    /// Hands the address to the program that the system has for it. False when there is none.
    virtual bool open(const QUrl& address) = 0;

    virtual void quit() = 0;
    virtual void restart() = 0;
};

} // namespace tavo
