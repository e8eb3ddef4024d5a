// A window for trying the toolkit on QML that the test writes out.
#pragma once

#include "driver/user.h"
#include "support/test.h"
#include "toolkit/templates.h"
#include "toolkit/ui.h"

#include <QQmlComponent>

namespace tavo::test {

inline ui::Item build(const ui::Item& parent, const QByteArray& qml) {
    QQmlComponent component(&ui::Window::instance().engine());
    component.setData("import QtQuick\nimport Tavo\n" + qml, QUrl("qrc:/stage.qml"));
    return {ui::detail::instantiate(component, parent.quickItem()), nullptr};
}

class Stage : public testing::Test {
protected:
    Stage() { window.show(); }
    ~Stage() override { appLifetime().reset(); }

    ui::Item build(const QByteArray& qml) { return test::build(window.canvas(), qml); }

    ui::Window window{{390, 844}};
    User user;
};

} // namespace tavo::test
