#include "devtest/photo_trial.h"

#include "platform/http.h"
#include "platform/log.h"
#include "platform/native.h"
#include "platform/picture.h"
#include "platform/worker.h"

namespace tavo {

Test::Test() : UiBase("测试/anzhuoxuexi") {
    btn.onClick(CallAndroid);
    ui::Button(child("加载地址")).onClick([this] { start(LoadTexturePreview(address_.text())); });
    native::replies("CallVexa").listen(lifetime(), [this](const QString& path) { CallVexa(path); });
}

void Test::CallAndroid() {
    native::call(native::currentActivity, "startPhoto");
}

void Test::CallVexa(const QString& str) {
    start(ShowImage(str));
    native::call(native::currentActivity, "CallAndroid", {"图片Address>>>>" + str});
}

Task<> Test::ShowImage(QString path) {
    ImageView.setPicture(co_await loadPicture(path));
}

Task<> Test::LoadTexturePreview(QString path) {
    logError("图片地址:" + path);
    try {
        const QByteArray bytes = co_await http::get(QUrl(path));
        ImageView.setPicture(co_await onWorker([bytes] { return decodePicture(bytes); }));
    } catch (const std::exception& error) {
        logError("错误" + messageOf(error));
    }
}

} // namespace tavo
