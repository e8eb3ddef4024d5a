// The serial queue through which writes reach the server scripts, so that a failure loses none of them.
#pragma once

#include "link/live_sync.h"
#include "link/recent_changes.h"
#include "link/scripts.h"
#include "platform/promise.h"

#include <QSet>

#include <deque>

namespace tavo {

struct RetryPanel;

/// Tasks run one at a time, in order. A failure stops the queue and offers the user a retry; the retry's success, or
/// any new task, starts it again. The queue lives in memory only.
class Php传输任务流 {
public:
    using Announcement = std::optional<企业版Socket通讯内容Json>;

    /// Queues a write and returns at once. The name says which write it is: the new task takes the place of any of
    /// that name that waits or has failed. Once the script has answered, `通讯内容Json` goes to the other devices and
    /// `完成回调` gets the reply. The task outlives pages, so a page passes its callback through `Lifetime::guard`.
    static void 添加任务并且启动(const QString& 任务唯一昵称, const QString& 不需要服务器的地址, Form 添加键值,
                                 Announcement 通讯内容Json = {}, ReplyHandler 完成回调 = {});

    /// Sends a live-sync body now.
    static void 发送Socket同步在线用户(const Announcement& 通讯内容Json);

    static Php传输任务流& Php总任务流();

    /// Whether the queue is working off its tasks. It is not while it stands behind a failure.
    bool isExecutingBackgroundTasks() const { return running_; }

    /// The names of the records' changes that the copy of this reading may lack: the writes that still wait, run or
    /// have failed, and the changes made since it was asked for, which include the writes that reached the server.
    QSet<QString> owedSince(const RecentChanges::Reading& reading) const;

private:
    struct 后台任务;
    using Job = std::shared_ptr<后台任务>;

    void 添加任务重复排查(const Job& Rw);
    void resume();
    Task<> 执行后台任务();
    Task<bool> attempt(Job job);
    void announceReplacedBy(const Job& job);
    void 强制重试某个任务(const Job& F);
    Task<> 某个任务的重试(Job F, std::shared_ptr<RetryPanel> sb);

    bool running_ = false;
    std::deque<Job> 后台任务s;
    std::vector<Job> unfinished_; ///< Oldest first: waiting, running, failed, or replaced with news still owed.
    std::map<QString, Promise<>> attempts_; ///< The requests in flight, by task name.
    std::map<Job, std::shared_ptr<RetryPanel>> panels_;
};

} // namespace tavo
