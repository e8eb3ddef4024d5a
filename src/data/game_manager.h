// The one application-wide object: the configuration, the enterprise's data, and who is signed in.
#pragma once

#include "data/config.h"
#include "data/enterprise.h"
#include "data/save_info.h"
#include "platform/event.h"
#include "platform/shared_tasks.h"

namespace tavo {

/// It lives on the main thread, and so do the records: a new schedule, visit or bill takes its code and its owner from
/// here, also while it is read from JSON.
class GameManager {
public:
    static inline GameManager* Sl实例 = nullptr;

    /// Becomes `Sl实例` and loads the configuration.
    GameManager();
    GameManager(const GameManager&) = delete;
    GameManager& operator=(const GameManager&) = delete;
    ~GameManager();

    /// Prepares the process, before anything is shown.
    static void 软件初始化相关();

    /// Without the user's agreement the app quits. With it, the socket, the push service and the WeChat bridge start.
    void 用户协议回调(bool 同意);
    void 初始化极光推送();
    void 加载Cfg();

    Config Cfg;
    tavo::SaveInfo SaveInfo;

    // Set by the login.
    QString 企业版所属账号 = ""; ///< The owner's phone, by which the server knows the enterprise.
    QString 企业内昵称 = "";
    tavo::企业内权限 企业内权限 = tavo::企业内权限::员工;
    DateTime 加入企业时间;
    QString 素材管理员 = "-";

    /// Whether an SMS verification has succeeded in this run.
    bool 安全验证 = false;

    /// The schedule whose pages are open.
    std::shared_ptr<档期信息> 当前档期;

    Event<> 后台切回前台回调;

    /// The picture and video downloads in flight, by their key. A second request joins the first.
    SharedTasks<QImage> 后台下载任务;

    /// The login phone; "" when nobody has logged in on this device.
    QString 用户账号() const;

    /// Whether the app is browsed without an account.
    static bool 预览模式();

    /// Whether the user is the material manager, who alone may edit plans, businesses and tags.
    bool Get企业编辑素材权限() const { return 用户账号() == 素材管理员; }
    QString Get素材管理员tel() const { return 素材管理员; }
    void 设置企业素材管理员(const QString& tel) { 素材管理员 = tel; }

    /// The browsing record that collects the likes at present. Null when there is none, or it was removed meanwhile.
    std::shared_ptr<浏览记录> currentVisit() const { return SaveInfo.总浏览记录.find(_当前正在浏览码); }
    bool 没有在浏览() const { return !currentVisit(); }

    /// Its code, or "".
    QString 当前正在浏览() const { return 没有在浏览() ? "" : _当前正在浏览码; }

    /// Stamps and announces the record that was current, and goes on with the one that has the code. Any code but that
    /// of one of the user's own records leaves none current.
    void 当前正在浏览(QString code);

    /// The current record. When there is none, one is begun and queued for the server.
    std::shared_ptr<浏览记录> Get_浏览记录();

    /// Takes a deleted record out of memory. If it was the current one, none is.
    void forgetVisit(QString code);

    /// Raised after each call that sets the current record.
    Event<> 正在浏览修改完成后回调;

    /// The address of the official plans' folder in storage, with a closing "/".
    static QString 阿里云官方方案目录头();
    static bool 比较_年月_是否相等(DateTime D1, DateTime D2) { return D1.firstOfMonth() == D2.firstOfMonth(); }
    static QString 生成6位随机码() { return randomCode(); }

    /// Overwrites nothing. False after any failure.
    static bool CopyFolder(const QString& sourceFolder, const QString& destFolder);

    /// The record in a file; null when there is no such file. Any other failure is logged and thrown.
    /// Defined in data/json_file.h.
    template <typename T>
    static std::shared_ptr<T> GetJsonInf(const QString& path);

private:
    QString _当前正在浏览码 = "";
    Lifetime lifetime_;
};

/// Short for `GameManager::Sl实例->SaveInfo`.
inline SaveInfo& saveInfo() {
    return GameManager::Sl实例->SaveInfo;
}

} // namespace tavo
