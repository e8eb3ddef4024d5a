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
    PictureSource(QString address, QString path, const PictureOptions& options)
        : address_(std::move(address)),
          path_(std::move(path)),
          suffix_(options.阿里云图片转码参数),
          bound_(options.bound) {}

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
            if (!stale && !isCachedCopy()) {
                logError("图片无法读取: {0}", path_);
                co_return {};
            }
            QFile::remove(path_);
            suffix_.clear();
        }
        co_return co_await fetchWithRetries();
    }

private:
    struct Fetched {
        QByteArray bytes;
        Picture picture;
    };

    bool isOnTheWeb() const { return address_.startsWith("http://") || address_.startsWith("https://"); }

    /// Anything else may be the only copy of one of the user's own photos.
    bool isCachedCopy() const {
        const QString folder = QFileInfo(dataFolder()).canonicalFilePath();
        return isOnTheWeb() && QFileInfo(path_).canonicalFilePath().startsWith(folder + '/');
    }

    Task<bool> differsFromStorage() const {
        if (!QString(address_).replace('\\', '/').startsWith(OssHttps目录头())) {
            logError("http地址转OSS地址错误");
            co_return false;
        }
        if (!co_await 判断oss是否存在(address_))
            co_return false;
        const ObjectMetadata stored = co_await 获取ossObjdata(address_);
        co_return stored.crc64 != co_await 得到本地crc64(path_);
    }

    Task<Picture> fetchWithRetries() const {
        if (!isOnTheWeb()) {
            logMissing("没有网络地址");
            co_return {};
        }
        for (int attempt = 1; attempt <= attempts; ++attempt) {
            if (const std::optional<Fetched> fetched = co_await fetch(attempt)) {
                if (!path_.isEmpty())
                    co_await onWorker([path = path_, bytes = fetched->bytes] { writeFile(path, bytes); });
                co_return fetched->picture;
            }
            co_await frames(path_.isEmpty() ? 10 : 6);
        }
        co_return {};
    }

    Task<std::optional<Fetched>> fetch(int attempt) const {
        try {
            const QByteArray bytes = co_await http::get(requestUrl(address_ + suffix_), fetchLimit);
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
};

/// A file of its own beside another, removed with this object unless it has been moved away.
struct ScratchFile {
    explicit ScratchFile(const QString& beside) : path(format("{0}.{1}", beside, ++made)) {}
    ScratchFile(const ScratchFile&) = delete;
    ScratchFile& operator=(const ScratchFile&) = delete;
    ~ScratchFile() { QFile::remove(path); }

    QString path;
    static inline int made = 0;
};

} // namespace

Task<Picture> 下载图片并保存(QString 图片http地址, QString 保存地址, PictureOptions options) {
    PictureSource source(图片http地址, 保存地址, options);
    const Picture picture = co_await source.load(options.强制检测本地和云的crc64);
    if (options.结束回调)
        options.结束回调(picture);
    co_return picture;
}

Task<Picture> downloadPictureUnlessReplaced(QString 图片http地址, QString 保存地址, std::function<bool()> stillWanted,
                                            PictureOptions options) {
    const ScratchFile copy(保存地址);
    co_await onWorker([file = 保存地址, copy = copy.path] {
        if (QFileInfo::exists(file))
            copyFile(file, copy);
    });
    const Picture picture = co_await 下载图片并保存(图片http地址, copy.path, std::move(options));
    if (picture.isNull() || !stillWanted())
        co_return {};
    replaceFile(copy.path, 保存地址);
    co_return picture;
}

} // namespace tavo::文件网络传输
