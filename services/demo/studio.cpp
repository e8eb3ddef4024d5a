/*
 * Runs each job on Qt's global thread pool and keeps its future. The copies wait for finish, since
 * their sources may be among the objects still being stored. The destructor waits too, because
 * running jobs use objects_.
 */
#include "services/demo/studio.h"

#include "platform/error.h"
#include "platform/picture.h"
#include "services/bucket/object_store.h"

#include <QBuffer>
#include <QThreadPool>

namespace tavo::services::demo {

Studio::~Studio() {
    for (const std::future<void>& job : jobs_) {
        // A future that finish has taken with get is no longer valid and must not be waited for.
        if (job.valid())
            job.wait();
    }
}

void Studio::store(const QString& key, std::function<QByteArray()> make) {
    // The task can only be moved, so a shared pointer lets the copyable lambda below own it.
    const auto job = std::make_shared<std::packaged_task<void()>>(
        [this, key, make = std::move(make)] { objects_.put(key, make()); });
    jobs_.push_back(job->get_future());
    // On any other pool, Qt would hand each large fill on to this one in slices, which costs more than the painting.
    QThreadPool::globalInstance()->start([job] { (*job)(); });
}

void Studio::draw(const QString& key, std::function<QImage()> paint) {
    store(key, [png = key.endsWith(".png"), paint = std::move(paint)] {
        if (!png)
            return encodeJpeg(paint(), 82);
        QBuffer buffer;
        paint().save(&buffer, "PNG");
        return buffer.data();
    });
}

void Studio::reuse(const QString& sourceKey, const QString& key) {
    copies_.emplace_back(sourceKey, key);
}

void Studio::finish() {
    for (std::future<void>& job : jobs_)
        job.get();
    for (const auto& [source, key] : copies_) {
        if (!objects_.copy(source, key))
            throw Error("The demo lacks " + source);
    }
}

} // namespace tavo::services::demo
