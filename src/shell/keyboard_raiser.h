// Keeps the field that is being edited above the soft keyboard, on every page, sheet and dialog.
#pragma once

#include "platform/lifetime.h"

#include <QObject>
#include <QPointer>

class QQuickItem;

namespace tavo {

/// The list around the field is padded and scrolled. Where that is not enough, or there is no list, the whole canvas
/// is lifted. Both are undone when the keyboard goes.
class 自定义UIKeyboardRaiser : private QObject {
public:
    自定义UIKeyboardRaiser();

private:
    void 启动键盘适配();
    Task<> 滚到位置();
    void raise(const QQuickItem& field, double keyboard);
    void adopt(QQuickItem* list);
    void 还原();

    QPointer<QQuickItem> list_;
    double oldPadding = 0;
    double 滚动前坐标 = 0;

    Lifetime following_;
    Lifetime lifetime_;
};

} // namespace tavo
