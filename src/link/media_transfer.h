// The app's media in object storage: their addresses, their checksums, and their way to and from the device.
#pragma once

#include "platform/lifetime.h"
#include "platform/picture.h"
#include "platform/storage_client.h"

#include <QStringList>

/// A key is an object's path in the bucket; its address is `OssHttps目录头()` + key. Both stay unencoded until a
/// request is sent, and wherever a key is asked for an address will do. All handlers run on the main thread.
namespace tavo::文件网络传输 {

// Set by an accepted login. Until then only pictures can be fetched.
inline QString bucketName;
inline std::optional<StorageClient> client;

// Suffixes that make the service scale a picture on delivery.
inline const QString 图片宽850缩放加锐化 =
    "?x-oss-process=image/resize,w_850/auto-orient,0/quality,q_90/sharpen,1/format,jpg";
inline const QString 缩小图片的70尺寸 = "?x-oss-process=image/resize,p_70";
inline const QString reencodeAsJpeg = "?x-oss-process=image/auto-orient,0/quality,q_90/format,jpg";
QString 阿里云自动剧中填充获取缩略图(int 宽, int 高);

/// The bucket's public address, with a closing "/".
QString OssHttps目录头();

/// The address of the signed-in enterprise's folder, with a closing "/".
QString 阿里云企业根路径();

QString keyOf(const QString& keyOrAddress);

/// What to request, or to hand to a player, for an address: its key is percent-encoded and its suffix is not.
QUrl requestUrl(const QString& address);

/// Never fails: an error is logged and counts as "no".
Task<bool> 判断oss是否存在(QString 地址);
/// The same look, which also tells what the object holds. None when it is not there or the look fails.
Task<std::optional<ObjectMetadata>> storedMetadata(QString 地址);

/// Logs and throws on a failure, and when there is no such object.
Task<ObjectMetadata> 获取ossObjdata(QString 地址);

/// Empty when the file is missing or unreadable.
Task<QString> 得到本地crc64(QString path);

/// The keys that start with `path`.
Task<QStringList> 输出oss目录下所有文件(QString path, std::function<void(const QStringList&)> 完成回调 = {});

Task<> 复制oss文件到oss另一个目录(QString 原地址, QString 目标);

/// Takes keys only. Returns at once; the native side goes on with the deletion.
void 删除oss上的文件s(const QStringList& 地址s);

struct UploadResult {
    bool success = false; ///< The object is there and has the file's checksum.
    QString crc64;        ///< The local file's.
};

/// Never throws, and makes one attempt.
Task<UploadResult> Q3K里上传文件到阿里云(QString 本地地址, QString oss保存地址, ProgressHandler 回调 = {},
                                         Action 完成动作 = {});

/// Makes the local file a verified copy of the object, unless it is one already. One attempt; a failure is logged and
/// thrown, and leaves no part of a file behind.
Task<> 异步下载(QString oss下载地址, QString 保存地址, Action 完成动作 = {}, ProgressHandler 回调 = {});

struct PictureOptions {
    /// Trust the local file only when it has the stored object's checksum. For files that cache an original.
    bool 强制检测本地和云的crc64 = false;
    /// A suffix for the fetch. The local file then holds the picture as it was delivered.
    QString 阿里云图片转码参数;
    /// A larger picture is shrunk to fit while it is decoded. The local file is not affected.
    QSize bound;
    /// Gets the result just before the task ends with it.
    std::function<void(const Picture&)> 结束回调;
};

/// The picture in the local file or, when there is none, the one at the address, which is then kept in that file.
/// Either may be empty: `下载图片并保存({}, path)` only reads a file. Null after three failed fetches; throws only when
/// the file cannot be written.
Task<Picture> 下载图片并保存(QString 图片http地址, QString 保存地址, PictureOptions options = {});

/// The same, for a file that the user may replace meanwhile: the work is done on a copy of the file, which takes the
/// file's place only if `stillWanted` holds at the end. Null when it does not. However the task ends, no copy is left.
Task<Picture> downloadPictureUnlessReplaced(QString 图片http地址, QString 保存地址, std::function<bool()> stillWanted,
                                            PictureOptions options = {});

} // namespace tavo::文件网络传输
