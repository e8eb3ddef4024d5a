/*
 * Sends the removal of the user's own account and lets other code ask whether this popup exists.
 */
#include "account/leave_popup.h"

#include "data/game_manager.h"
#include "link/messages.h"

namespace tavo {
namespace {

Alive newest;

} // namespace

退出企业弹窗::退出企业弹窗() : Popup("侧边栏/退出企业弹窗") {
    newest = lifetime().alive();
    取消.onClick([this] { close(); });
    退出.onClick([this] { 发送退出企业(); });
}

bool 退出企业弹窗::exists() {
    return static_cast<bool>(newest);
}

void 退出企业弹窗::发送退出企业() {
    // Keeps a second tap from sending the removal twice.
    退出.setEnabled(false);
    sendMemberRemoval(GameManager::Sl实例->用户账号(), GameManager::Sl实例->企业内昵称);
}

} // namespace tavo
