/*
 * Turns the controls' property signals into typed callbacks, with one flag that silences toggles.
 */
#include "toolkit/controls.h"

#include "toolkit/markup.h"

#include <QScopedValueRollback>

namespace tavo::ui {
namespace {

bool togglesSilent = false;

} // namespace

void Label::setMarkup(const QString& markup) const {
    set("html", markupToHtml(markup));
}

void Toggle::setOnSilently(bool on) const {
    // The flag is shared by all toggles, so siblings that the change unchecks stay silent too. The
    // rollback restores the former value, which keeps nested calls silent.
    const QScopedValueRollback silence(togglesSilent, true);
    setOn(on);
}

void Toggle::onChanged(std::function<void(bool)> callback) const {
    on("checkedChanged", [*this, callback = std::move(callback)] {
        if (!togglesSilent)
            callback(isOn());
    });
}

void Field::onChanged(std::function<void(const QString&)> callback) const {
    on("textChanged", [*this, callback = std::move(callback)] { callback(text()); });
}

void Field::onFocused(Action callback) const {
    // The signal also comes when the focus is lost, hence the check.
    on("activeFocusChanged", [*this, callback = std::move(callback)] {
        if (get("activeFocus").toBool())
            callback();
    });
}

void Wheel::setCurrent(int index) const {
    set("target", index);
    call("jumpToTarget");
}

} // namespace tavo::ui
