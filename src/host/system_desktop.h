// The real desktop: its file dialog, its browser and dialer, and this process. Needs a QApplication.
#pragma once

#include "host/desktop.h"

namespace tavo {

class SystemDesktop : public Desktop {
public:
    Task<QStringList> chooseFiles(MediaKind kind, int maximum) override;
    bool open(const QUrl& address) override;
    void quit() override;

    /// Shuts down in order and starts anew in the same process, so that whoever started the app still waits for it.
    void restart() override;

private:
    QString lastFolder_;
};

} // namespace tavo
