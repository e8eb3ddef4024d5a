// The server's word that someone has joined the enterprise, was turned away, or has gone.
#include "data/enterprise.h"
#include "data/game_manager.h"
#include "data/screens.h"
#include "link/agreement.h"
#include "link/handover.h"
#include "link/live_sync.h"
#include "link/payload.h"
#include "link/scripts.h"
#include "link/start_sockets.h"
#include "platform/format.h"
#include "platform/json/schema.h"

namespace tavo {
namespace {

// Item1 to Item3 are the names used in the JSON text through TAVO_JSON, so renaming a field
// changes what can be read. Their order matters too, as the handler unpacks them by position.
struct JoinOutcome {
    bool Item1 = false; ///< Approved.
    QString Item2;      ///< The server's message.
    QString Item3;      ///< The applicant's phone.

    static const json::Schema& schema();
};

TAVO_JSON(JoinOutcome, Item1, Item2, Item3)

std::shared_ptr<企业版申请加入列表> findApplicant(const QString& tel) {
    // The projection reaches through the shared pointer to the phone. The result shares the row
    // with the list, so a change to it shows there.
    const auto found = std::ranges::find(企业版信息::申请成员, tel, &企业版申请加入列表::申请账号);
    return found == 企业版信息::申请成员.end() ? nullptr : *found;
}

void welcomeThisUser() {
    const Action logIn = [] { screens().login->刷新登录信息看看是不是加入成功了(); };
    screens().dialogs->确认弹窗_单("成功加入企业", "您已被管理员批准加入企业", logIn, "确认", logIn);
}

// The message is shown in any case. Without a matching row, for instance after a member refresh
// has already cleared it, the lists and the page are left alone.
void admitApplicant(const QString& tel, const QString& message) {
    screens().dialogs->确认弹窗_单("新增成员", message);
    const auto applicant = findApplicant(tel);
    if (!applicant)
        return;

    // A provisional entry from what the application holds: phone, nickname and the present time as
    // last login. Other fields keep their defaults.
    const auto member = std::make_shared<tavoname>();
    member->tel = tel;
    member->企业内昵称 = applicant->昵称;
    member->最后登陆时间 = DateTime::now();
    std::erase(企业版信息::申请成员, applicant);
    企业版信息::全部成员.push_back(member);
    // A former member who joins again must not remain among those whose clients wait for a
    // successor.
    std::erase_if(企业版信息::已离职未交接, [&](const auto& departed) { return departed->离职账号 == tel; });

    // The lists are complete by now, so the counts and rows drawn from here on agree with them.
    screens().account->刷新申请和离职numUI();
    screens().account->设置企业人员(member);
    screens().account->删除申请账号UI(tel);
    screens().account->跳转到(0);
}

// The row is marked and not erased: it leaves the page but stays in 申请成员.
void refuseApplicant(const QString& tel) {
    if (const auto applicant = findApplicant(tel))
        applicant->拒绝 = "1";
    screens().account->刷新申请和离职numUI();
    screens().account->删除申请账号UI(tel);
}

void refreshDeparted() {
    screens().account->刷新申请和离职numUI();
    screens().account->刷新离职页面();
}

void offerHandover(const QString& tel, const QString& nickname) {
    const auto departed = std::make_shared<已离职未转移>();
    departed->离职账号 = tel;
    departed->离职时的昵称 = nickname;
    // Entered before the question is put, so choosing "稍后交接" leaves the handover waiting in the
    // list.
    企业版信息::已离职未交接.push_back(departed);
    screens().dialogs->确认弹窗_双(
        "移出成功", format("{0}已被移除企业,请选择成员接手{0}的客户资料", nickname), "选择成员", "稍后交接",
        [departed] { pickSuccessor(*departed); }, refreshDeparted);
}

Task<> leaveEnterprise() {
    // Four frames for each remaining member. The handler has already taken this user out, so five
    // others give 20 frames. Then the queue empties, so that waiting messages still leave before
    // the link goes offline.
    co_await frames(4 * static_cast<int>(企业版信息::全部成员.size()));
    co_await StartSockets::Instance->queue.drained();
    StartSockets::Instance->goOfflineWithAlert(screens().account->leavingEnterprise() ? "您已退出企业!"
                                                                                      : "您已被移除企业!");
}

} // namespace

void pickSuccessor(const 已离职未转移& departed) {
    // `departed` is copied because the picker answers long after this function has returned. The
    // inner `[=]` likewise copies the successor and closePicker for the second dialog.
    const auto confirm = [departed](const tavoname& successor, const Action& closePicker) {
        const QString question = format("确认把{0}的客户资料移交给{1}?", departed.离职时的昵称, successor.企业内昵称);
        screens().dialogs->确认弹窗_双("确认移交", question, "确认", "取消", [=] {
            功能相关::离职交接(departed, successor);
            closePicker();
        });
    };
    screens().account->pickMember(departed.离职时的昵称 + "离职资料转让", confirm, refreshDeparted);
}

// The same message reaches both sides. If the phone is this user's own, it answers their
// application; otherwise it updates the staff lists of someone who is already a member.
void Agreement::TavO企业版_同意_拒绝用户加入企业(const Frame& frame) {
    const auto [approved, message, tel] = *readRequired<JoinOutcome>(frame.text());
    if (tel == GameManager::Sl实例->用户账号())
        approved ? welcomeThisUser() : screens().login->加入企业被拒绝(message);
    else
        approved ? admitApplicant(tel, message) : refuseApplicant(tel);
}

void Agreement::TavO企业版_踢出成员(const Frame& frame) {
    const auto fields = json::readUtf8<QStringList>(frame.payload);
    // Both fields are read before anything changes, so a message that lacks one leaves the member
    // list untouched.
    const QString& tel = requiredField(fields, 0);
    const QString& nickname = requiredField(fields, 1);
    std::erase_if(企业版信息::全部成员, [&](const auto& member) { return member->tel == tel; });
    announceMembers();

    // deleteAccount sets this flag before it sends its removals. Their answers still shorten the
    // list, but must not open handover dialogs or start leaveEnterprise.
    if (StartSockets::Instance->deletingAccount)
        return;
    if (tel == GameManager::Sl实例->用户账号())
        appLifetime().start(leaveEnterprise());
    else
        offerHandover(tel, nickname);
}

} // namespace tavo
