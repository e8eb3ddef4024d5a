#include "devtest/native_trial.h"

#include "data/game_manager.h"
#include "devtest/photo_trial.h"
#include "platform/log.h"
#include "platform/native.h"
#include "shell/safe_area.h"

namespace tavo {
namespace {

void cesgu() {
    openPage<Test>();
}

void 测试调用java() {
    native::call("com.test.ceshi", "showToast", {native::currentActivity, "Vexa 调用 Java"});
}

bool IsAndroidVersionOrAbove(int version) {
    return 设备硬件调用::AndroidSdkVersion() >= version;
}

void 底部背景颜色透明() {
    native::host().showStatusBar(QColor(0, 0, 0, 0));
}

void 显示隐藏(bool B) {
    B ? native::host().hideStatusBar() : 底部背景颜色透明();
}

void 字颜色(bool B) {
    Dunmar::修改标题栏背景色(B);
}

void 底部背景颜色(bool T) {
    native::host().showStatusBar(T ? Qt::black : Qt::white);
}

void 底部颜色RGB(const ui::Field& field) {
    // A web colour has its alpha last, and Qt's has it first.
    QString text = field.text();
    if (text.startsWith('#') && text.size() == 9)
        text = '#' + text.right(2) + text.mid(1, 6);
    if (const QColor colour = QColor::fromString(text); colour.isValid())
        native::host().showStatusBar(colour);
}

void 本地推送() {
    native::host().push().setChannel("传输服务");
    native::host().push().addLocalNotification({.builder = 1, .title = "本地推送", .text = "这个是推送内容", .id = 4});
}

void 后台上传() {
    const Config& config = GameManager::Sl实例->Cfg;
    if (config._cachepath.isEmpty())
        return 设备硬件调用::发送吐司("请先登录");
    const QFileInfoList folders = QDir(config._cachepath).entryInfoList(QDir::Dirs | QDir::NoDotAndDotDot);
    logError("==本次上传任务数:{0}==", folders.size());
    for (int index = 0; const QFileInfo& folder : folders) {
        const QString name = folder.fileName();
        const QFileInfoList files = QDir(folder.filePath()).entryInfoList(QDir::Files);
        logError("========准备添加任务上传:{0}/{1}=子任务数:{2}======", index++, folders.size(), files.size());
        QStringList paths, keys;
        for (const QFileInfo& file : files) {
            logError(name + ": " + file.filePath());
            paths << file.filePath();
            keys << "测试服务器区/测试" + config.本机默认登录的TEL + "/" + name + "/" + file.fileName();
        }
        设备硬件调用::创建1个原生oss上传任务(name, name, paths, keys, std::nullopt);
    }
}

} // namespace

ceshi::ceshi() : UiBase("测试/原生调用") {
    const std::pair<const char*, Action> buttons[] = {
        {"cesgu", cesgu},
        {"测试调用java", 测试调用java},
        {"得到视频信息与第1帧数的图片", [this] { 得到视频信息与第1帧数的图片(); }},
        {"跳转到推送设置", 设备硬件调用::跳转到推送设置},
        {"底部背景颜色透明", 底部背景颜色透明},
        {"本地推送", 本地推送},
        {"后台上传", 后台上传},
    };
    for (const auto& [name, action] : buttons)
        ui::Button(child(name)).onClick(action);
    ui::Toggle(child("显示隐藏")).onChanged(显示隐藏);
    ui::Toggle(child("字颜色")).onChanged(字颜色);
    ui::Toggle(child("底部背景颜色")).onChanged(底部背景颜色);
    const ui::Field colour = child("底部颜色RGB");
    colour.onEditingFinished([colour] { 底部颜色RGB(colour); });
    child("系统版本").set("value", IsAndroidVersionOrAbove(26) ? "是" : "否");
}

void ceshi::得到视频信息与第1帧数的图片() {
    设备硬件调用::打开视频选择(
        lifetime(), 1,
        [](const QStringList& paths) {
            const QString line = "Video file was picked: " + paths.join(';');
            logError(line);
            设备硬件调用::发送吐司(line);
        },
        [] { 设备硬件调用::发送吐司("Cancelled picking video file: no file was chosen"); });
}

} // namespace tavo
