// A label for an amount of money that can count its way to a new one.
#pragma once

#include "shell/money_text.h"
#include "toolkit/controls.h"
#include "toolkit/tween.h"

namespace tavo {

/// Whatever is shown last wins: it stops a count that is under way.
class CountingAmount {
public:
    CountingAmount(const ui::Item& label) : label_(label) {}

    void show(double amount) {
        count_.reset();
        write(amount);
    }

    /// The same without thousands separators.
    void showUngrouped(double amount) {
        count_.reset();
        shown_ = amount;
        label_.setMarkup(withSmallDecimals(formatFixed(amount)));
    }

    /// From the amount that is shown.
    void countTo(double amount) {
        count_.reset();
        count_.start(ui::tween(shown_, amount, 400ms, [this](double step) { write(step); }, ui::Ease::InQuad));
    }

    void countUp(double amount) {
        show(0);
        countTo(amount);
    }

    void mask() {
        count_.reset();
        label_.setMarkup("***");
    }

private:
    void write(double amount) {
        shown_ = amount;
        label_.setMarkup(moneyText(amount));
    }

    ui::Label label_;
    double shown_ = 0;
    Lifetime count_;
};

} // namespace tavo
