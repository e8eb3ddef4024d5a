// What the app does with each kind of frame that the server sends. Every handler bears its kind's name.
#pragma once

#include "platform/frame.h"

namespace tavo::Agreement {

/// Calls the handler of the frame's kind. A kind without one is ignored.
void 任务类型解析(const Frame& frame);

/// The alert that ends a lost link; closing it in any way quits the app. An empty text gives the default message.
void 掉线弹窗(const QString& text = {});

// login_handlers.cpp
void Hello(const Frame& frame);
void TavOLogin(const Frame& frame);

// membership_handlers.cpp
void TavO企业版_同意_拒绝用户加入企业(const Frame& frame);
void TavO企业版_踢出成员(const Frame& frame);

// live_sync.cpp and notices.cpp
void TavO企业版刷新信息(const Frame& frame);
void TavO企业版解析通知(const Frame& frame);

} // namespace tavo::Agreement
