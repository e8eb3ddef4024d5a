// A notice on its way to the other members.
#pragma once

#include "data/notice.h"
#include "link/live_sync.h"

namespace tavo {

/// `企业版Socket通知内容::toAdmins(通知::fromMe(…)).send()`.
struct 企业版Socket通知内容 {
    企业版Socke通讯转发需求 转发人员;
    tavo::通知 通知;

    // Both leave this device out.
    static 企业版Socket通知内容 toAll(tavo::通知 notice);
    static 企业版Socket通知内容 toAdmins(tavo::通知 notice);

    /// Has the server store the notice and then relays it, on behalf of the app. A failure is only logged.
    void send() const;

    /// Only relays it: for a notice that the server has stored and given an `Id`.
    void relay() const;

    static const json::Schema& schema();
};

} // namespace tavo
