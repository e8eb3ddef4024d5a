/*
 * Creates the home page, publishes its pointer, then wires the home screen.
 */
#include "browse/wiring.h"

#include "browse/home_page.h"

namespace tavo {

void wireBrowse() {
    auto& home = ui::create<_1主页看图>();
    UIManager::Sl实例->主页看图 = &home;
    screens().home.wire(home.lifetime(), home);
}

} // namespace tavo
