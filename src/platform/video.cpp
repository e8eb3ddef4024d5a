#include "platform/video.h"

#include "platform/error.h"

#include <QCoreApplication>
#include <QLibrary>

namespace tavo {

std::unique_ptr<Video> Video::make(QObject* output) {
    using Maker = Video* (*)(QObject*);
    // Looked for beside the program, which is where the build puts it.
    static const Maker maker = [] {
        QLibrary library(QCoreApplication::applicationDirPath() + "/tavo_video");
        const auto found = reinterpret_cast<Maker>(library.resolve("tavoMakeVideo"));
        if (!found)
            throw Error("视频库无法加载：" + library.errorString());
        return found;
    }();
    return std::unique_ptr<Video>(maker(output));
}

} // namespace tavo
