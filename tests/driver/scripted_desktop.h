// A desktop that answers the pickers from a script and only notes what else is asked of it.
#pragma once

#include "host/desktop.h"

#include <deque>
#include <functional>

namespace tavo::test {

struct ScriptedDesktop : Desktop {
    /// Each picker takes the first of these. With an empty one, or none left, the user has cancelled.
    std::deque<QStringList> picks;
    /// Where it is set, this answers in their place.
    std::function<QStringList(MediaKind, int maximum)> improvise;

    QList<int> pickerMaximums;
    QStringList opened;
    int quits = 0;
    int restarts = 0;

    Task<QStringList> chooseFiles(MediaKind kind, int maximum) override {
        pickerMaximums.append(maximum);
        if (improvise)
            co_return improvise(kind, maximum);
        if (picks.empty())
            co_return {};
        const QStringList paths = picks.front();
        picks.pop_front();
        co_return paths;
    }

    bool open(const QUrl& address) override {
        opened.append(address.toString());
        return true;
    }

    void quit() override { ++quits; }
    void restart() override { ++restarts; }
};

} // namespace tavo::test
