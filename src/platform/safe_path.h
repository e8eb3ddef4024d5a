// The checked join through which every local path made of server, peer or typed text goes.
#pragma once

#include "platform/error.h"

namespace tavo {

class UnsafePath : public Error {
public:
    explicit UnsafePath(const QString& path) : Error("拒绝不安全的路径:" + path) {}
};

/// Logs the refusal and throws `UnsafePath`.
[[noreturn]] void refusePath(const QString& path);

/// Whether the text can name one file or folder: not empty, "." or "..", and free of slashes, backslashes and NUL.
bool isPathSegment(QStringView name);

/// `base` + "/" + `relative`, which lies strictly inside `base`. A closing "/" is kept. Logs and throws `UnsafePath`
/// when either is empty, or `relative` is absolute or holds NUL or a "." or ".." segment. A backslash counts as "/".
QString safeJoin(const QString& base, const QString& relative);

/// Like `safeJoin`, for a name that must be a single segment.
QString safeChild(const QString& base, const QString& name);

/// Like `safeJoin`, but a refused path is logged and comes back empty.
QString safeJoinOrEmpty(const QString& base, const QString& relative);

} // namespace tavo
