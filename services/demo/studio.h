// Makes the demo's media on all cores and puts them into the bucket.
#pragma once

#include <QImage>

#include <functional>
#include <future>
#include <vector>

namespace tavo::services {
class ObjectStore;
}

namespace tavo::services::demo {

class Studio {
public:
    explicit Studio(ObjectStore& objects) : objects_(objects) {}
    ~Studio();

    /// `make` runs on another thread, so it captures values only.
    void store(const QString& key, std::function<QByteArray()> make);
    /// As PNG or JPEG, whichever the key says.
    void draw(const QString& key, std::function<QImage()> paint);
    /// A second key for an object, which takes no space of its own.
    void reuse(const QString& sourceKey, const QString& key);

    /// Waits, once, until everything is stored. Throws the first failure.
    void finish();

private:
    ObjectStore& objects_;
    std::vector<std::future<void>> jobs_;
    std::vector<std::pair<QString, QString>> copies_;
};

} // namespace tavo::services::demo
