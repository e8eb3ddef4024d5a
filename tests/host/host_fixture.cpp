#include "host_fixture.h"

#include "link/media_transfer.h"
#include "platform/settings.h"

#include <QQuickItem>
#include <QQuickWindow>
#include <QtTest/qtest_gui.h>

namespace tavo::test {

HostTest::HostTest() : host(std::in_place, window, desktop) {
    game.Cfg.临时缓存 = folder.filePath("scratch/");
    host->toasted.listen(page, [this](const QString& text) { toasts.append(text); });

    auto* popups = new QQuickItem(window.canvas().quickItem());
    popups->setObjectName("全屏弹窗");
    popups->setSize(window.size());
    window.quickWindow().show();
}

services::LocalServices& HostTest::connect() {
    services.emplace(folder.filePath("services"));
    settings() = loadSettings(services->settingsPath());
    const services::Endpoints& at = services->endpoints();
    文件网络传输::bucketName = at.bucket;
    文件网络传输::client.emplace(at.storageEndpoint, StorageCredentials{at.accessId, at.accessSecret, at.region});
    设备硬件调用::设置原生OSSclient(at.accessId, at.accessSecret, at.storageEndpoint, at.bucket);
    return *services;
}

ui::Item HostTest::dialog(const QString& name) const {
    ui::Item newest;
    for (const ui::Item& item : window.overlay().children()) {
        if (item.name() == name && !item.get("closing").toBool())
            newest = item;
    }
    return newest;
}

QString HostTest::textOf(const QString& part, const QString& dialogName) const {
    return ui::Label(dialog(dialogName).find(part)).text();
}

void HostTest::tap(const ui::Item& item) {
    pass(500ms);
    window.quickWindow().grabWindow(); // Lays everything out.
    tap(item.toCanvas({item.width() / 2, item.height() / 2}));
}

void HostTest::tap(QPointF point) {
    QTest::mouseClick(&window.quickWindow(), Qt::LeftButton, {}, point.toPoint());
    pass(500ms);
}

void HostTest::pressBack() {
    QTest::keyClick(&window.quickWindow(), Qt::Key_Escape);
    pass(500ms);
}

} // namespace tavo::test
