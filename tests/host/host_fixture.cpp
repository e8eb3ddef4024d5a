/*
 * Sets up a host over a test window and a scripted desktop, and on request points the app's
 * settings and storage clients at local services.
 */
#include "host_fixture.h"

#include "link/media_transfer.h"
#include "platform/settings.h"
#include "shell/ui_manager.h"

namespace tavo::test {

HostTest::HostTest() : host(std::in_place, window, desktop) {
    game.Cfg.临时缓存 = folder.filePath("scratch/");
    host->toasted.listen(page, [this](const QString& text) { toasts.append(text); });
    ui::create<UIManager>();
    window.show();
}

services::LocalServices& HostTest::connect() {
    // Comes first, since the settings path and the endpoints are read from the services. A second
    // call replaces the earlier ones.
    services.emplace(folder.filePath("services"));
    settings() = loadSettings(services->settingsPath());
    const services::Endpoints& at = services->endpoints();
    文件网络传输::bucketName = at.bucket;
    文件网络传输::client.emplace(at.storageEndpoint, StorageCredentials{at.accessId, at.accessSecret, at.region});
    设备硬件调用::设置原生OSSclient(at.accessId, at.accessSecret, at.storageEndpoint, at.bucket);
    return *services;
}

} // namespace tavo::test
