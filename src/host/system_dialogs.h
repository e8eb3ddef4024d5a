// The dialogs that a phone's system draws, drawn in the app's look above everything else in the window.
#pragma once

#include "host/outbox.h"
#include "platform/native.h"
#include "toolkit/item.h"

/// Each names its root, and the parts within it that can be read or tapped.
namespace tavo::systemDialogs {

/// "对话框": "标题", "内容", "确定", "取消", and "遮罩" for the outside.
void showAlert(const ui::Item& layer, native::Alert alert);

/// "吐司", which has a `text`. It takes no taps, and goes after two seconds.
void showToast(const ui::Item& layer, const QString& text);

/// "加载框": "标题", "内容". It cannot be dismissed.
[[nodiscard]] std::unique_ptr<native::Spinner> showSpinner(const ui::Item& layer, const QString& title,
                                                           const QString& message);

/// "日期选择": the wheels "年", "月" and "日", "确定", "取消".
void pickDate(const ui::Item& layer, QDate initial, std::function<void(QDate)> picked);

/// "模拟卡片": "动作", "图片", "标题", "内容", "详情", "确定".
void showHandover(const ui::Item& layer, const Handover& handover);

} // namespace tavo::systemDialogs
