// Makes the services slow, faulty and absent, and the phone unreliable.
#pragma once

#include "journey/device.h"
#include "monkey/dice.h"
#include "services/local_services.h"

namespace tavo::test {

class Mischief {
public:
    Mischief(Dice& dice, services::LocalServices& server, Device& device)
        : dice_(dice), server_(server), device_(device) {}

    void strike();
    /// Everything works again, and the requests that hang are served.
    void relent();

private:
    void disturbRequests();
    void loseFrames();
    void disturbPhone();

    Dice& dice_;
    services::LocalServices& server_;
    Device& device_;
    bool losingFrames_ = false;
    bool stopped_ = false;
};

} // namespace tavo::test
