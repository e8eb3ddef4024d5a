// The codes by which records are known on the server and in live sync, and the small numbers inside records.
#pragma once

#include <QString>

#include <algorithm>

namespace tavo {

/// Six digits and upper-case letters.
QString randomCode();

/// The smallest number from 0 up that `idOf` gives for no element.
int smallestFreeId(const auto& elements, auto idOf) {
    int id = 0;
    while (std::ranges::find(elements, id, idOf) != std::ranges::end(elements))
        ++id;
    return id;
}

/// A text that records are looked up by. Use it as any other, but change it only by assigning or clearing it: that is
/// how the indexes over the records learn that they are out of date.
template <typename Kind>
class WatchedCode : public QString {
public:
    using QString::QString;
    WatchedCode() = default;
    WatchedCode(const WatchedCode&) = default;
    WatchedCode(QString code) : QString(std::move(code)) {}

    WatchedCode& operator=(const QString& code) {
        QString::operator=(code);
        ++edits_;
        return *this;
    }
    WatchedCode& operator=(const WatchedCode& code) { return *this = static_cast<const QString&>(code); }
    WatchedCode& operator=(const char* code) { return *this = QString(code); }
    void clear() { *this = QString(); }

    /// Grows whenever any code of this kind is changed.
    static quint64 edits() { return edits_; }

    /// Stands for a code that is yet to be drawn. It is empty, but no text that is read or assigned is taken for it.
    static WatchedCode undrawn() { return QString::fromRawData(undrawnMark, 0); }
    bool isUndrawn() const { return constData() == undrawnMark; }

private:
    static inline quint64 edits_ = 0;
    static constexpr QChar undrawnMark[1] = {};
};

/// A record's own code.
using RecordCode = WatchedCode<struct OwnCodes>;

/// The code by which a bill entry names its schedule.
using ScheduleLink = WatchedCode<struct ScheduleLinks>;

/// The code by which a schedule names its browsing record.
using VisitLink = WatchedCode<struct VisitLinks>;

} // namespace tavo
