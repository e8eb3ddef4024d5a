// The app as a whole: it makes the window, the host, the data, the link and the pages, and ends them in order.
#pragma once

#include "host/desktop_host.h"
#include "toolkit/window.h"

namespace tavo {

/// The settings and the data folder have been chosen. One process runs one.
class Application {
public:
    /// Shows the window with the splash, and nothing else yet: the first frame should not wait for the rest.
    Application(QSize size, Desktop& desktop, Simulation simulation = {});
    ~Application();

    /// Loads the configuration and makes the pages, beneath the splash.
    void start();

    ui::Window& window() { return window_; }
    DesktopHost& host() { return host_; }

private:
    struct Parts;

    ui::Window window_;
    DesktopHost host_;
    std::unique_ptr<Parts> parts_;
};

} // namespace tavo
