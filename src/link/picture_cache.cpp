/*
 * Supplies pictures from a local file or from the web and keeps the file filled. PictureSource
 * tries the file first, checks it against storage if asked, and otherwise fetches, decodes and
 * then writes. File work that may take long runs on worker threads, so each write holds a
 * `writing` token that keeps a scratch file's owner alive until it is through.
 * downloadPictureUnlessReplaced runs the same steps on a scratch copy and swaps it in at the end.
 */
#include "link/media_transfer.h"
#include "platform/data_folder.h"
#include "platform/files.h"
#include "platform/format.h"
#include "platform/frame_clock.h"
#include "platform/log.h"
#include "platform/worker.h"

#include <QFileInfo>

namespace tavo::文件网络传输 {

namespace {

constexpr int attempts = 3;
constexpr auto fetchLimit = 15s;

/// The ways to one picture: its address on the web and its file on the device, either of which may be empty.
class PictureSource {
public:
    /// `writing` is held by each write of the file until it is through.
    PictureSource(QString address, QString path, const PictureOptions& options, std::shared_ptr<const void> writing)
        : address_(std::move(address)),
          path_(std::move(path)),
          suffix_(options.阿里云图片转码参数),
          bound_(options.bound),
          writing_(std::move(writing)) {}

    // An empty path never exists, so it leads straight to the fetch. A readable file that is not
    // stale ends the task without a download.
    Task<Picture> load(bool checkAgainstStorage) {
        if (QFileInfo::exists(path_)) {
            bool stale = false;
            try {
                stale = checkAgainstStorage && co_await differsFromStorage();
            } catch (const std::exception& error) {
                logMissing(messageOf(error));
                co_return {};
            }
            if (!stale) {
                if (const Picture picture = co_await loadPicture(path_, bound_); !picture.isNull())
                    co_return picture;
            }
            // An unreadable file is deleted just when it can be fetched again. A stale one goes in
            // any case, since storage holds a different object at its address.
            if (!stale && !isCachedCopy()) {
                logError("图片无法读取: {0}", path_);
                co_return {};
            }
            QFile::remove(path_);
            // A converted picture would not match the stored object's checksum, so the replacement
            // is fetched as it is stored.
            suffix_.clear();
        }
        co_return co_await fetchWithRetries();
    }

private:
    // `bytes` go to the file just as they came, while `picture` is the decoded and possibly
    // smaller one for the caller.
    struct Fetched {
        QByteArray bytes;
        Picture picture;
    };

    bool isOnTheWeb() const { return address_.startsWith("http://") || address_.startsWith("https://"); }

    /// Anything else may be the only copy of one of the user's own photos.
    bool isCachedCopy() const {
        const QString folder = QFileInfo(dataFolder()).canonicalFilePath();
        // Canonical paths resolve links and "..". The added '/' keeps a neighbour out:
        // "/x/data2/a.jpg" does not lie in "/x/data".
        return isOnTheWeb() && QFileInfo(path_).canonicalFilePath().startsWith(folder + '/');
    }

    Task<bool> differsFromStorage() const {
        if (!QString(address_).replace('\\', '/').startsWith(OssHttps目录头())) {
            logError("http地址转OSS地址错误");
            co_return false;
        }
        const std::optional<ObjectMetadata> stored = co_await storedMetadata(address_);
        // With no stored metadata, be it a missing object or a failed look, the answer is "no
        // difference", so the local file stays usable offline.
        co_return stored && stored->crc64 != co_await 得到本地crc64(path_);
    }

    // Failed fetches are repeated, but a failed write is not: its exception leaves the loop and
    // reaches the caller.
    Task<Picture> fetchWithRetries() const {
        if (!isOnTheWeb()) {
            logMissing("没有网络地址");
            co_return {};
        }
        for (int attempt = 1; attempt <= attempts; ++attempt) {
            if (const std::optional<Fetched> fetched = co_await fetch(attempt)) {
                if (!path_.isEmpty())
                    co_await onWorker(
                        [path = path_, bytes = fetched->bytes, writing = writing_] { writeFile(path, bytes); });
                co_return fetched->picture;
            }
            // Waits after each failure, the last one included: three failures cost 18 frames with
            // a file path and 30 without.
            co_await frames(path_.isEmpty() ? 10 : 6);
        }
        co_return {};
    }

    Task<std::optional<Fetched>> fetch(int attempt) const {
        try {
            const QByteArray bytes = co_await http::get(requestUrl(address_ + suffix_), fetchLimit);
            // Decoded before anything is written, so a reply that is not a picture, such as an
            // error page, never ends up in the file.
            const Picture picture = co_await onWorker([bytes, bound = bound_] { return decodePicture(bytes, bound); });
            if (picture.isNull())
                throw Error("下载的内容不是图片");
            co_return Fetched{bytes, picture};
        } catch (const std::exception& error) {
            logMissing(messageOf(error));
            logError(path_.isEmpty() ? "重试{0}/3" : "本地和云文件都不存在 或者本地不存在 云读取错误！  重试{0}/3",
                     attempt);
            co_return std::nullopt;
        }
    }

    void logMissing(const QString& reason) const {
        logError("{0} 本地和云文件都不存在 或者本地不存在 云读取错误！\nhttp:{1}\n 本地:{2}", reason, address_, path_);
    }

    QString address_;
    QString path_;
    QString suffix_;
    QSize bound_;
    std::shared_ptr<const void> writing_;
};

/// A file of its own beside another. It goes once this object has gone and the writes that hold `writing` are through,
/// unless it has been moved away: a write on a worker thread can outlast the task that started it.
class ScratchFile {
public:
    // "a.jpg" gets "a.jpg.1", the next scratch file ".2", so two tasks on the same picture do not
    // share a copy. Being in the same folder, the copy gets the same answer from isCachedCopy as
    // the original would.
    explicit ScratchFile(const QString& beside) : file_(std::make_shared<Removal>(format("{0}.{1}", beside, ++made))) {}

    const QString& path() const { return file_->path; }
    std::shared_ptr<const void> writing() const { return file_; }

private:
    // Deletes the file when its last holder lets go, whether that is the ScratchFile or a write.
    // Copying is ruled out, because a second owner would delete the file too early.
    struct Removal {
        explicit Removal(QString file) : path(std::move(file)) {}
        Removal(const Removal&) = delete;
        Removal& operator=(const Removal&) = delete;
        ~Removal() { QFile::remove(path); }

        QString path;
    };

    std::shared_ptr<Removal> file_;
    static inline int made = 0;
};

Task<Picture> keepPicture(QString address, QString path, PictureOptions options, std::shared_ptr<const void> writing) {
    // Lives in this coroutine's frame, so it outlasts the awaits inside load.
    PictureSource source(std::move(address), std::move(path), options, std::move(writing));
    const Picture picture = co_await source.load(options.强制检测本地和云的crc64);
    if (options.结束回调)
        options.结束回调(picture);
    co_return picture;
}

} // namespace

Task<Picture> 下载图片并保存(QString 图片http地址, QString 保存地址, PictureOptions options) {
    return keepPicture(std::move(图片http地址), std::move(保存地址), std::move(options), {});
}

Task<Picture> downloadPictureUnlessReplaced(QString 图片http地址, QString 保存地址, std::function<bool()> stillWanted,
                                            PictureOptions options) {
    const ScratchFile copy(保存地址);
    // The lambda holds `writing` although it does not use it: if the task is dropped during the
    // copy, the scratch file is removed after the copy has ended and not before.
    co_await onWorker([file = 保存地址, copy = copy.path(), writing = copy.writing()] {
        if (QFileInfo::exists(file))
            copyFile(file, copy);
    });
    const Picture picture = co_await keepPicture(图片http地址, copy.path(), std::move(options), copy.writing());
    // A null picture leaves the user's file as it was. Nothing is awaited between this test and
    // the swap, so other work on this thread cannot replace the file in between.
    if (picture.isNull() || !stillWanted())
        co_return {};
    replaceFile(copy.path(), 保存地址);
    co_return picture;
}

} // namespace tavo::文件网络传输
