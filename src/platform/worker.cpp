/*
 * Runs work on a private thread pool and brings its outcome back through the main thread's event
 * queue, where the promise is settled and the awaiting task goes on.
 */
#include "platform/worker.h"

#include <QCoreApplication>
#include <QScopeGuard>
#include <QThreadPool>

#include <atomic>

namespace tavo {
namespace {

/// Not the global pool: Qt's image scaling borrows that one, and would wait for itself.
QThreadPool& pool() {
    static QThreadPool threads;
    return threads;
}

// Touched on the main thread only, hence no atomic. Cancelled work counts until its report
// arrives.
int outstanding = 0;

} // namespace

void postToMainThread(Action action) {
    if (auto* application = QCoreApplication::instance())
        QMetaObject::invokeMethod(
            application, [action = std::move(action)] { runLogged(action); }, Qt::QueuedConnection);
}

Task<> detail::runOnWorker(Action work) {
    const Promise<> done;
    const auto wanted = std::make_shared<std::atomic_bool>(true);
    // Runs when the coroutine is destroyed as well, so work still queued by then finds the flag
    // cleared and is skipped.
    const auto cancel = qScopeGuard([&] { *wanted = false; });
    ++outstanding;
    pool().start([done, wanted, work = std::move(work)] {
        std::exception_ptr error;
        try {
            if (*wanted)
                work();
        } catch (...) {
            error = std::current_exception();
        }
        postToMainThread([done, error] {
            --outstanding;
            error ? done.reject(error) : done.resolve();
        });
    });
    co_await done;
}

void detail::runOnWorkerUnawaited(Action work) {
    pool().start(std::move(work));
}

bool workersBusy() {
    return outstanding > 0;
}

void drainWorkers() {
    pool().waitForDone();
}

} // namespace tavo
