/*
 * Each piece of work takes a turn in a list, waits for the earlier turns that share a key with it,
 * then runs and passes its outcome to the caller's promise.
 */
#include "host/key_order.h"

namespace tavo {

Promise<> KeyOrder::enqueue(const QStringList& keys, Task<> work) {
    const Promise<> result;
    lifetime_.start(run({keys.begin(), keys.end()}, std::move(work), result));
    return result;
}

Task<> KeyOrder::run(QSet<QString> keys, Task<> work, Promise<> result) {
    std::vector<Promise<>> earlier;
    for (const Turn& turn : turns_) {
        if (turn.keys.intersects(keys))
            earlier.push_back(turn.ended);
    }
    const Promise<> ended;
    // Listed before the first wait, so that work queued in the meantime finds this turn and waits
    // for it.
    const auto turn = turns_.insert(turns_.end(), {keys, ended});
    for (const Promise<>& other : earlier)
        co_await other;

    std::exception_ptr error;
    try {
        co_await work;
    } catch (...) {
        // Kept until the turn has ended, so that a failure does not hold up the work behind it.
        error = std::current_exception();
    }
    turns_.erase(turn);
    ended.resolve();
    error ? result.reject(error) : result.resolve();
}

} // namespace tavo
