/*
 * Answers the phone's two picker calls with a file dialog and sends the chosen paths back in one
 * reply, joined by the separator.
 */
#include "host/media_picker.h"

#include "platform/crc64.h"
#include "platform/data_folder.h"
#include "platform/files.h"
#include "platform/native.h"
#include "platform/safe_path.h"

#include <QFileInfo>

namespace tavo {

namespace {

constexpr QChar separator = u'?';

/// A path that holds the reply's separator travels as a link to its file.
QString withoutSeparator(const QString& path) {
    if (!path.contains(separator))
        return path;
    // The checksum of the whole path names the folder, so files of the same name from different
    // places get separate links. A file "a?b.jpg" is linked as "a_b.jpg".
    const QString folder = safeChild(dataFolder() + "/picked", crc64Of(path.toUtf8()));
    const QString link = safeChild(folder, QFileInfo(path).fileName().replace(separator, u'_'));
    makeFolder(folder);
    QFile::link(path, link);
    return link;
}

} // namespace

MediaPicker::MediaPicker(NativeMethods& methods, Desktop& desktop) : desktop_(desktop) {
    methods.immediate.add(native::pickerClass, "选择图片", [this](int maximum) { open(MediaKind::Picture, maximum); });
    methods.immediate.add(native::pickerClass, "选择视频", [this](int maximum) { open(MediaKind::Video, maximum); });
}

void MediaPicker::open(MediaKind kind, int maximum) {
    // A new call replaces a pick that is still waiting for its dialog.
    pick_.reset();
    pick_.start(pick(kind, std::max(maximum, 1)));
}

Task<> MediaPicker::pick(MediaKind kind, int maximum) {
    QStringList paths = co_await desktop_.chooseFiles(kind, maximum);
    if (paths.isEmpty()) {
        native::reply("取消媒体选择");
        co_return;
    }
    // The dialog only tells one file from several, so the limit is applied here: of 12 files with
    // a maximum of 9, the first 9 stay.
    if (paths.size() > maximum) {
        paths.resize(maximum);
        native::host().showToast(format("最多选择{0}个，其余的未添加", maximum));
    }
    std::ranges::transform(paths, paths.begin(), withoutSeparator);
    native::reply("ImageVideoSelectionCallback", paths.join(separator));
}

} // namespace tavo
