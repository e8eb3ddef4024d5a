/*
 * Keeps each write in `unfinished_` until it has succeeded, and in `后台任务s` only until its turn
 * comes. One coroutine takes jobs from the front and ends at the first failure, leaving a retry
 * panel that shares the job. `attempts_` lets the queue and a retry of the same name wait for each
 * other, and the `superseded` mark tells a retry that a newer job has taken over.
 */
#include "link/script_queue.h"

#include "data/screens.h"
#include "platform/frame_clock.h"
#include "platform/log.h"

#include <QScopeGuard>

namespace tavo {

struct Php传输任务流::后台任务 {
    QString 任务唯一昵称;
    QString 不需要服务器的地址;
    Form 添加键值;
    Announcement 通讯内容Json;
    ReplyHandler 完成回调;
    // Set on the shared job, so a retry panel that still holds it sees the change too.
    bool superseded = false;
    bool retrying = false;

    /// A hide saves the whole list of hidden plans but announces only one, so a later hide does not say it again.
    bool hasNewsOfItsOwn() const { return 通讯内容Json && 通讯内容Json->分类 == 企业版刷新分类::刷新隐藏方案; }
};

void Php传输任务流::添加任务并且启动(const QString& 任务唯一昵称, const QString& 不需要服务器的地址, Form 添加键值,
                                     Announcement 通讯内容Json, ReplyHandler 完成回调) {
    Php传输任务流& queue = Php总任务流();
    queue.添加任务重复排查(std::make_shared<后台任务>(任务唯一昵称, 不需要服务器的地址, std::move(添加键值),
                                                      std::move(通讯内容Json), std::move(完成回调)));
    queue.resume();
}

void Php传输任务流::发送Socket同步在线用户(const Announcement& 通讯内容Json) {
    if (通讯内容Json)
        通讯内容Json->send();
}

Php传输任务流& Php传输任务流::Php总任务流() {
    static Php传输任务流 queue;
    return queue;
}

// Marks by way of `unfinished_`, since that also holds the running and the failed jobs, and adds
// the new job last so that it does not mark itself. With x and y waiting, a new x leaves y, x: the
// replacement goes to the back.
void Php传输任务流::添加任务重复排查(const Job& Rw) {
    for (const Job& job : unfinished_)
        job->superseded |= job->任务唯一昵称 == Rw->任务唯一昵称;
    std::erase_if(后台任务s, [](const Job& job) { return job->superseded; });
    std::erase_if(unfinished_, [](const Job& job) { return job->superseded && !job->hasNewsOfItsOwn(); });
    后台任务s.push_back(Rw);
    unfinished_.push_back(Rw);
}

void Php传输任务流::resume() {
    if (!running_)
        appLifetime().start(执行后台任务());
}

Task<> Php传输任务流::执行后台任务() {
    running_ = true;
    // Resets the flag on each way out, the stop after a failure included; otherwise `resume` would
    // never start the coroutine again.
    const auto stop = qScopeGuard([this] { running_ = false; });
    while (!后台任务s.empty()) {
        // A retry of older fields that is already on its way must not arrive after the newer ones.
        if (const auto retry = attempts_.find(后台任务s.front()->任务唯一昵称); retry != attempts_.end()) {
            co_await retry->second;
            // The front is read afresh after the wait, because the list may have changed
            // meanwhile.
            continue;
        }
        const Job 当前任务 = 后台任务s.front();
        后台任务s.pop_front();
        if (!co_await attempt(当前任务)) {
            强制重试某个任务(当前任务);
            co_return;
        }
    }
}

Task<bool> Php传输任务流::attempt(Job job) {
    const Promise<> over = attempts_[job->任务唯一昵称];
    bool succeeded = false;
    try {
        // Frees the name before `over` resolves below, so that the queue, once woken, does not
        // find the finished attempt again.
        const auto landed = qScopeGuard([&] { attempts_.erase(job->任务唯一昵称); });
        const QString reply = co_await 功能相关::访问Php(job->不需要服务器的地址, job->添加键值);
        // Noted before the job leaves `unfinished_`, so `owedSince` finds the name in one place or
        // the other at every moment.
        RecentChanges::instance().note(job->任务唯一昵称);
        announceReplacedBy(job);
        发送Socket同步在线用户(job->通讯内容Json);
        if (job->完成回调)
            job->完成回调(reply);
        std::erase(unfinished_, job);
        succeeded = true;
    } catch (const std::exception& error) {
        logError(messageOf(error));
    }
    over.resolve();
    co_return succeeded;
}

QSet<QString> Php传输任务流::owedSince(const RecentChanges::Reading& reading) const {
    QSet<QString> names = reading.since();
    for (const Job& job : unfinished_)
        names.insert(job->任务唯一昵称);
    return names;
}

// Sends the news of replaced hides before the job's own, oldest first: if hides A and B were
// replaced by C, C's success announces A, B and then C.
void Php传输任务流::announceReplacedBy(const Job& job) {
    // A copy, because the loop erases from `unfinished_`.
    const std::vector older(unfinished_.begin(), std::ranges::find(unfinished_, job));
    for (const Job& replaced : older) {
        if (replaced->任务唯一昵称 == job->任务唯一昵称 && replaced->hasNewsOfItsOwn()) {
            发送Socket同步在线用户(replaced->通讯内容Json);
            std::erase(unfinished_, replaced);
        }
    }
}

void Php传输任务流::强制重试某个任务(const Job& F) {
    panels_[F] = screens().dialogs->showRetryPanel([this, F] {
        // Ignores a press once the job is settled, and a second press while a retry is running.
        if (panels_.contains(F) && !std::exchange(F->retrying, true))
            appLifetime().start(某个任务的重试(F, panels_[F]));
    });
}

Task<> Php传输任务流::某个任务的重试(Job F, std::shared_ptr<RetryPanel> sb) {
    co_await delay(1000ms);
    // A superseded job is not sent again, since the newer one carries the current fields; it
    // counts as settled, and the queue goes on.
    if (F->superseded || co_await attempt(F)) {
        panels_.erase(F);
        sb->关闭();
        logError("继续执行后台任务");
        resume();
    } else {
        co_await frames(1);
        F->retrying = false;
        sb->失败再次恢复默认();
    }
}

} // namespace tavo
