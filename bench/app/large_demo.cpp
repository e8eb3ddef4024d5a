/*
 * Sets up the app with its seeded services in one temporary folder and logs in by user input. The
 * members' order matters: the server takes a path from the folder, and the device takes one from
 * each.
 */
#include "app/large_demo.h"

#include "app/stopwatch.h"
#include "services/demo/demo.h"
#include "support/seeded.h"

namespace tavo::bench {

LargeDemo::LargeDemo()
    : server(folder.filePath("services"), test::seeded(services::Seed::LargeDemo)),
      user({server.settingsPath(), folder.filePath("phone")}) {
    Stopwatch().runToRest();
}

void LargeDemo::fillLoginForm() {
    user.type("账号inp", services::demo::owner.phone);
    user.type("密码inp", test::demoPassword);
    // Tapped just when unchecked, so filling the form again leaves the consent as it is.
    if (!user.property("同意协议", "checked").toBool())
        user.tap("同意协议");
}

void LargeDemo::logIn() {
    fillLoginForm();
    user.tap("登录");
    user.perform("loaded", {});
    Stopwatch().runToRest();
}

} // namespace tavo::bench
