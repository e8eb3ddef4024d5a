// What pages ask of the phone: dialogs, pickers, transcoding, background uploads, WeChat and the app's update.
#pragma once

#include "platform/date_time.h"
#include "platform/lifetime.h"
#include "platform/ordered_map.h"

#include <QStringList>

namespace tavo {
struct 更新信息;
}

/// Off Android most of these do nothing, so pages call them unconditionally. Links, the dialer, the spinner, the
/// orientation, the status bar, push and quitting are on `native::host()` (platform/native.h).
namespace tavo::设备硬件调用 {

// Dialogs. They return at once, and their actions run later, when the page may have closed: an action that touches
// its page is wrapped in the `guard` of the page's lifetime. Any action may be empty.

/// One button. `取消任务` runs however the dialog closes, also right after `确定任务`.
void 确认弹窗_单(const QString& 标题, const QString& 内容, Action 确定任务, const QString& 确认按钮名字 = "确认",
                 Action 取消任务 = {});

/// Two buttons. The back key and a tap outside run neither action.
void 确认弹窗_双(const QString& 标题, const QString& 内容, const QString& 确认按钮名字, const QString& 取消按钮名字,
                 Action 确定任务, Action 取消任务 = {});

/// The one-button dialog that only informs.
void inform(const QString& 标题, const QString& 内容, const QString& 确认按钮名字 = "确认");

void 发送吐司(const QString& s);

/// Opens at today and gives the picked day at midnight.
void 选择日期(std::function<void(DateTime)> timeAction);

// The device.

void 触发震动(int 震动时间);
void 重启app();
/// In the window's pixels; 0 while the soft keyboard is hidden.
float 获取移动端键盘高度();
void 跳转到推送设置();
int AndroidSdkVersion();

// Media. A picker answers only while `owner` lasts, and only the picker that was opened last answers.

using Picked = std::function<void(QStringList)>;

/// HEIC pictures arrive as JPEG files in the temporary folder.
void 打开图片选择(const Lifetime& owner, int 最大选择数量, Picked 选择后回调, Action 取消媒体选择回调 = {});
void 打开视频选择(const Lifetime& owner, int 最大选择数量, Picked 选择后回调, Action 取消媒体选择回调 = {});

/// A video of fewer bytes is not transcoded.
inline constexpr qint64 超出转码大小 = 88428800;

/// Gives the path to upload: `outpath` once transcoded, `videopath` when that is needless or fails. Shows its own
/// waiting overlay. One at a time.
Task<QString> 压缩视频(QString videopath, QString outpath, int newW, int newH);

// Background uploads.

/// The request that the upload service sends once all of a task's files are stored.
struct 完成任务Json {
    QString 访问网址;
    OrderedMap<QString, QString> 传入数据;
};

/// Each local file goes to the storage key at the same index. The outcome reaches `传输列表信息`.
void 创建1个原生oss上传任务(const QString& 任务名称, const QString& 唯一标识, const QStringList& 本地路径,
                            const QStringList& Oss路径, const std::optional<完成任务Json>& J);

/// Always true.
bool 删除1个原生的失败任务(const QString& 任务名称, const QString& 唯一标识);

/// Adds the service's failed tasks to `传输列表信息::传输失败`.
void 获取失败任务列表();

/// Makes `传输列表信息::传输中` the tasks that the service is running.
void 获取传输中列表();

void 设置原生OSSclient(const QString& id, const QString& secret, const QString& endpoint, const QString& bucketname);

// WeChat. Without it, a dialog says so.

inline constexpr const char* 小程序主页路径 = "pages/index?scene=";              ///< Then the enterprise account.
inline constexpr const char* 小程序点赞分享路径 = "pages/h5-view?scene=";        ///< Then a share id.
inline constexpr const char* 小程序单方案分享路径 = "pages/project-view?scene="; ///< Then a share id.

void 打开小程序(const QString& 自定义页);
void 分享小程序自定页到微信好友(const QString& 标题, const QString& 说明, const QString& 自定义页,
                                const QByteArray& 封面图32K以内5比3);
void 分享文本到微信好友(const QString& 文本);

// The app's update.

/// Asks the server, then offers the update or says that there is none.
void 检查更新();

/// Offers the update, which cannot be declined.
void 执行软件更新(const 更新信息& T);

QString apkFilePath();

} // namespace tavo::设备硬件调用
