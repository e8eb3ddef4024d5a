#include "shell/rest_collector.h"

#include "platform/frame_clock.h"
#include "toolkit/window.h"

#include <QEvent>
#include <QInputEvent>
#include <QQmlEngine>
#include <QQuickWindow>

#include <private/qv4engine_p.h>
#include <private/qv4mm_p.h>

#include <algorithm>

namespace tavo {
namespace {

// The most that one opening makes, with a margin: the heaviest pages make about 300 KB of objects and 25 KB of text.
constexpr qsizetype objectReserve = 512 << 10;
constexpr qsizetype textReserve = 64 << 10;
/// Below this, a collection frees too little to make a difference, however short the heap.
constexpr qsizetype leastGarbage = 128 << 10;
constexpr Duration restPause = FrameClock::period;

QV4::MemoryManager& heap() {
    return *ui::Window::instance().engine().handle()->memoryManager;
}

qsizetype bytes(std::size_t slots) {
    return static_cast<qsizetype>(slots * QV4::Chunk::SlotSize);
}

} // namespace

RestCollector::RestCollector() {
    ui::Window::instance().quickWindow().installEventFilter(this);
}

RestCollector::~RestCollector() = default;

// The engine collects on its own when an object finds no room in its blocks while they are more than 16 and hold
// more than twice what was live after the last collection, and when the text and tables that its objects hold outside
// them pass a limit.
bool RestCollector::worthCollecting() {
    const QV4::MemoryManager& memory = heap();
    const auto used = static_cast<qsizetype>(memory.blockAllocator.usedMem() + memory.icAllocator.usedMem());
    if (used - bytes(memory.usedSlotsAfterLastFullSweep) < leastGarbage)
        return false;
    const qsizetype full =
        std::max({bytes(memory.blockAllocator.totalSlots() + memory.icAllocator.totalSlots()),
                  2 * bytes(memory.usedSlotsAfterLastFullSweep), bytes(16 * QV4::Chunk::AvailableSlots)});
    const auto text = static_cast<qsizetype>(memory.unmanagedHeapSize);
    const auto textLimit = static_cast<qsizetype>(memory.unmanagedHeapSizeGCLimit);
    return full - used < objectReserve || textLimit - text < textReserve;
}

void RestCollector::closed(const ui::Item& page) {
    waiting_.reset();
    waiting_.start(collectAtRest(page));
}

Task<> RestCollector::collectAtRest(ui::Item page) {
    // The page goes after the current event; a swipe's page below may still slide back into place.
    do
        co_await delay(restPause);
    while (page || FrameClock::instance().busy() || fingerDown_);
    if (!worthCollecting())
        co_return;
    ui::Window::instance().engine().collectGarbage();
    ++collections_;
    // The engine raises its limit for text only when text that stays trips it. Where what stays fills three quarters
    // of it, raise it now as the engine would at its next trip, which would fall in an opening.
    QV4::MemoryManager& memory = heap();
    if (3 * memory.unmanagedHeapSizeGCLimit <= 4 * memory.unmanagedHeapSize)
        memory.unmanagedHeapSizeGCLimit = std::max(memory.unmanagedHeapSizeGCLimit, memory.unmanagedHeapSize) * 2;
}

bool RestCollector::eventFilter(QObject* /*watched*/, QEvent* event) {
    switch (event->type()) {
    case QEvent::TouchBegin:
    case QEvent::MouseButtonPress:
        fingerDown_ = true;
        waiting_.reset(); // Whatever the finger starts, a collection now would fall in it.
        break;
    case QEvent::TouchEnd:
    case QEvent::TouchCancel: fingerDown_ = false; break;
    case QEvent::MouseButtonRelease:
        fingerDown_ = static_cast<const QMouseEvent*>(event)->buttons() != Qt::NoButton;
        break;
    default: break;
    }
    return false;
}

} // namespace tavo
