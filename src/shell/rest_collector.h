// Collects the script engine's garbage once a page has closed and the app is at rest.
#pragma once

#include "platform/lifetime.h"
#include "toolkit/item.h"

#include <QObject>

namespace tavo {

/// A page that closes leaves its bindings, contexts and wrappers behind as garbage. Left alone, the engine collects
/// them when its heap runs out, which is most often while the next page opens, and that costs the opening a few
/// milliseconds. Collected at rest instead, the heap has room again before the next opening.
class RestCollector : public QObject {
public:
    RestCollector();
    ~RestCollector() override;

    /// Collects once `page` is gone, no tween runs and no finger is down, if that is worth it.
    void closed(const ui::Item& page);

    /// Forgets a collection that is still waiting: a page is opening.
    void cancel() { waiting_.reset(); }

    /// How many collections this has made.
    int collections() const { return collections_; }

    /// Whether the engine might collect on its own during the next opening, and enough was made since the last
    /// collection to make room.
    static bool worthCollecting();

protected:
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    Task<> collectAtRest(ui::Item page);

    Lifetime waiting_;
    bool fingerDown_ = false;
    int collections_ = 0;
};

} // namespace tavo
