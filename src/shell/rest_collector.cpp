#include "shell/rest_collector.h"

#include "platform/frame_clock.h"
#include "toolkit/window.h"

#include <QEvent>
#include <QInputEvent>
#include <QQmlEngine>
#include <QQuickWindow>

#include <private/qv4engine_p.h>
#include <private/qv4mm_p.h>

namespace tavo {
namespace {

/// What a page leaves when it closes ranges from 30 to 300 KB. The engine collects on its own once about 1 MB has
/// piled up; collecting from a quarter of that on frees enough for the heaviest opening and skips the light ones.
constexpr qsizetype worthCollecting = 256 << 10;
constexpr Duration restPause = FrameClock::period;

QV4::MemoryManager& heap() {
    return *ui::Window::instance().engine().handle()->memoryManager;
}

} // namespace

RestCollector::RestCollector() {
    ui::Window::instance().quickWindow().installEventFilter(this);
}

RestCollector::~RestCollector() = default;

qsizetype RestCollector::newSinceCollection() {
    const QV4::MemoryManager& memory = heap();
    const auto used = memory.blockAllocator.usedMem() + memory.icAllocator.usedMem();
    return static_cast<qsizetype>(used) -
           static_cast<qsizetype>(memory.usedSlotsAfterLastFullSweep * QV4::Chunk::SlotSize);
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
    if (newSinceCollection() < worthCollecting)
        co_return;
    ui::Window::instance().engine().collectGarbage();
    ++collections_;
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
