#include "shell/keyboard_raiser.h"

#include "platform/native.h"
#include "shell/device.h"
#include "shell/safe_area.h"
#include "toolkit/window.h"

#include <QGuiApplication>
#include <QQuickItem>
#include <QQuickWindow>

namespace tavo {
namespace {

constexpr double clearance = 10;
constexpr int framesAtRest = 3; ///< After which a layout or a sliding sheet is taken to have arrived.

double keyboardHeight() {
    return 安全边距适配::逻辑与物理分分辨率比例() * 设备硬件调用::获取移动端键盘高度();
}

QQuickItem* editedField() {
    QQuickItem* item = ui::Window::instance().quickWindow().activeFocusItem();
    return item && item->flags().testFlag(QQuickItem::ItemAcceptsInputMethod) ? item : nullptr;
}

QQuickItem* ancestor(const QQuickItem& item, auto matches) {
    QQuickItem* found = item.parentItem();
    while (found && !matches(*found))
        found = found->parentItem();
    return found;
}

QQuickItem* listAround(const QQuickItem& field) {
    return ancestor(field, [](const QQuickItem& item) {
        return item.inherits("QQuickFlickable") && item.property("contentHeight").toDouble() > 0;
    });
}

QRectF placeOf(const QQuickItem& item) {
    return item.mapRectToScene({{}, item.size()});
}

/// The whole panel around the field, with its buttons, if that fits; else the field; else the line of its caret.
QRectF areaToShow(const QQuickItem& field, double room) {
    const QQuickItem* panel = ancestor(field, [](const QQuickItem& item) { return item.objectName() == "面板"; });
    if (panel && panel->height() <= room)
        return placeOf(*panel);
    if (field.height() <= room / 2)
        return placeOf(field);
    return field.mapRectToScene(field.property("cursorRectangle").toRectF());
}

} // namespace

自定义UIKeyboardRaiser::自定义UIKeyboardRaiser() {
    native::keyboardHeightChanged().listen(lifetime_, [this] { 启动键盘适配(); });
    connect(&ui::Window::instance().quickWindow(), &QQuickWindow::activeFocusItemChanged, this,
            [this] { 启动键盘适配(); });
    connect(QGuiApplication::inputMethod(), &QInputMethod::cursorRectangleChanged, this, [this] {
        if (keyboardHeight() > 0)
            启动键盘适配();
    });
}

void 自定义UIKeyboardRaiser::启动键盘适配() {
    following_.reset();
    if (keyboardHeight() > 0)
        following_.start(滚到位置());
    else
        还原();
}

Task<> 自定义UIKeyboardRaiser::滚到位置() {
    QRectF last;
    for (int resting = 0; resting < framesAtRest;) {
        co_await frames();
        QQuickItem* field = editedField();
        if (!field)
            co_return 还原();
        raise(*field, keyboardHeight());
        resting = std::exchange(last, placeOf(*field)) == placeOf(*field) ? resting + 1 : 0;
    }
}

void 自定义UIKeyboardRaiser::raise(const QQuickItem& field, double keyboard) {
    QQuickItem& canvas = *ui::Window::instance().canvas().quickItem();
    canvas.setY(0);
    const double limit = canvas.height() - keyboard - clearance;
    const QRectF area = areaToShow(field, limit);
    double hidden = area.bottom() - limit;

    adopt(listAround(field));
    if (list_) {
        const QRectF view = placeOf(*list_);
        const double scroll = std::max(0.0, std::min(hidden, area.top() - view.top()));
        list_->setProperty("bottomMargin", oldPadding + keyboard);
        list_->setProperty("contentY", list_->property("contentY").toDouble() + scroll);
        hidden -= scroll;
    }
    canvas.setY(-std::clamp(hidden, 0.0, keyboard));
}

void 自定义UIKeyboardRaiser::adopt(QQuickItem* list) {
    if (list == list_)
        return;
    if (list_) {
        list_->setProperty("contentY", 滚动前坐标);
        list_->setProperty("bottomMargin", oldPadding);
    }
    list_ = list;
    if (list_) {
        oldPadding = list_->property("bottomMargin").toDouble();
        滚动前坐标 = list_->property("contentY").toDouble();
    }
}

void 自定义UIKeyboardRaiser::还原() {
    adopt(nullptr);
    ui::Window::instance().canvas().set("y", 0);
}

} // namespace tavo
