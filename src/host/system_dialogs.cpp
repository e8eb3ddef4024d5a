/*
 * Puts the host's alerts, toasts, spinner, date picker and hand-over cards on a layer of the
 * interface. The panels share a base that fills their named parts and closes them on a tap.
 * Answers are not called directly but posted to the main thread, so a callback runs after the tap
 * has been dealt with. Toasts remove themselves after a time, and the spinner goes when its handle
 * does.
 */
#include "host/system_dialogs.h"

#include "platform/picture.h"
#include "platform/worker.h"
#include "toolkit/panel.h"

namespace tavo::systemDialogs {

namespace {

constexpr Duration toastTime = 2s;
constexpr Duration toastFade = 180ms;

/// An answer is not part of the tap that gave it, and it outlives its dialog.
void answerLater(Action action) {
    // Callers may pass an empty action, as for a button that only closes its panel.
    if (action)
        postToMainThread(appLifetime().guard(std::move(action)));
}

class SystemPanel : public ui::Panel {
public:
    SystemPanel(const ui::Item& layer, const QString& name) : Panel(layer, "系统/" + name, ui::BackLevel::System) {}

    /// Of a panel's buttons, only the first to be tapped counts.
    void closeOn(const QString& button, Action action = {}) {
        ui::Button(child(button)).onClick([this, action] {
            if (!isOpen())
                return;
            // Posted before closing, so that an alert's answer is queued ahead of the `dismissed`
            // that closing brings about.
            answerLater(action);
            close();
        });
    }

    /// A part without a text takes no room.
    void fill(const QString& part, const QString& text) const {
        const ui::Label label = child(part);
        label.setText(text);
        label.setVisible(!text.isEmpty());
    }
};

class Toast : public ui::Component {
public:
    Toast(const ui::Item& column, const QString& text) : Component(column.stamp()) {
        // `showToast` reads this text back to find a toast that says the same.
        root().set("text", text);
        root().animate("opacity", 1, toastFade);
        start([this]() -> Task<> {
            // The wait starts together with the fade-in, so a toast is gone about 2.18 seconds
            // after it appears.
            co_await delay(toastTime);
            root().animate("opacity", 0, toastFade, [this] { destroy(); });
        });
    }
};

class ShownSpinner : public native::Spinner {
public:
    explicit ShownSpinner(const ui::Item& root) : root_(root) {}
    // The panel has no button of its own here, so dropping the handle is what takes it away.
    ~ShownSpinner() override { root_.destroy(); }

private:
    ui::Item root_;
};

QStringList numbered(int first, int last, const QString& unit) {
    QStringList texts;
    // Both ends are included: 1 to 3 with "日" gives "1日", "2日" and "3日".
    for (int number = first; number <= last; ++number)
        texts.append(QString::number(number) + unit);
    return texts;
}

class DatePicker : public SystemPanel {
public:
    DatePicker(const ui::Item& layer, QDate initial, std::function<void(QDate)> picked)
        : SystemPanel(layer, "日期选择") {
        year_.setItems(numbered(firstYear, lastYear, "年"));
        // The wheel counts from 0, so 2024 is entry 124. A year outside the range moves to the
        // nearest end: 1850 becomes 1900.
        year_.setCurrent(std::clamp(initial.year(), firstYear, lastYear) - firstYear);
        month_.setItems(numbered(1, 12, "月"));
        month_.setCurrent(initial.month() - 1);
        // Comes after the year and month are set, because the length of the list is worked out
        // from those two wheels.
        listDays(initial.day());
        // The day's entry plus 1 is the day itself, which is kept when the month or year changes.
        for (const ui::Wheel& wheel : {year_, month_})
            wheel.onChanged([this] { listDays(day_.current() + 1); });

        ui::Button(child("确定")).onClick([this, picked] {
            // The date is read from the wheels during the tap, as they may be gone when the posted
            // answer runs. This is why `closeOn` is not used here.
            if (isOpen())
                answerLater([picked, date = firstOfMonth().addDays(day_.current())] { picked(date); });
            close();
        });
    }

private:
    static constexpr int firstYear = 1900;
    static constexpr int lastYear = 2100;

    QDate firstOfMonth() const { return {firstYear + year_.current(), month_.current() + 1, 1}; }

    void listDays(int wanted) {
        const int days = firstOfMonth().daysInMonth();
        day_.setItems(numbered(1, days, "日"));
        // A day that the month lacks becomes its last: 31 January turns into 28 February, or 29 in
        // a leap year. Going on to March then keeps that shorter day.
        day_.setCurrent(std::min(wanted, days) - 1);
    }

    ui::Wheel year_ = child("年");
    ui::Wheel month_ = child("月");
    ui::Wheel day_ = child("日");
};

} // namespace

void showAlert(const ui::Item& layer, native::Alert alert) {
    auto& dialog = ui::create<SystemPanel>(layer, "对话框");
    dialog.fill("标题", alert.title);
    dialog.fill("内容", alert.message);
    dialog.fill("确定", alert.positiveText);
    dialog.fill("取消", alert.negativeText);
    dialog.closeOn("确定", alert.positive);
    dialog.closeOn("取消", alert.negative);
    // Listens to the closing itself, so it also follows a tap on either button. The callback is
    // copied because `alert` is gone by then.
    dialog.closing.listen(dialog.lifetime(), [dismissed = alert.dismissed] { answerLater(dismissed); });
}

void showToast(const ui::Item& layer, const QString& text) {
    ui::Item column = layer.find("吐司栏");
    if (!column)
        column = layer.add("系统/吐司栏");
    // A repeated text replaces the toast still on show, so it does not pile up and its time starts
    // anew.
    for (const ui::Item& shown : column.children()) {
        if (shown.get("text") == text)
            shown.destroy();
    }
    ui::create<Toast>(column, text);
}

std::unique_ptr<native::Spinner> showSpinner(const ui::Item& layer, const QString& title, const QString& message) {
    auto& dialog = ui::create<SystemPanel>(layer, "加载框");
    dialog.fill("标题", title);
    dialog.fill("内容", message);
    return std::make_unique<ShownSpinner>(dialog.root());
}

// `picked` is called only when the date is confirmed; a picker closed in another way gives no
// answer.
void pickDate(const ui::Item& layer, QDate initial, std::function<void(QDate)> picked) {
    ui::create<DatePicker>(layer, initial, std::move(picked));
}

void showHandover(const ui::Item& layer, const Handover& handover) {
    auto& card = ui::create<SystemPanel>(layer, "模拟卡片");
    card.fill("动作", handover.heading);
    card.fill("标题", handover.title);
    card.fill("内容", handover.text);
    card.fill("详情", handover.detail);
    card.closeOn("确定");

    const ui::Image cover = card.child("图片");
    cover.setVisible(!handover.jpeg.isEmpty());
    // Decoding runs on a worker to keep the interface responsive, with its own copy of the bytes
    // since `handover` is only borrowed. The task belongs to the card, so it does not outlast the
    // image that it fills.
    card.start([cover, jpeg = handover.jpeg]() -> Task<> {
        cover.setPicture(co_await onWorker([jpeg] { return decodePicture(jpeg); }));
    });
}

} // namespace tavo::systemDialogs
