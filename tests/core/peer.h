// A second device, reduced to its socket: it logs in, sends frames and keeps those that it gets.
#pragma once

#include "link/agreement_type.h"
#include "platform/frame_connection.h"

namespace tavo::test {

class Peer {
public:
    /// Returns once the server of `settings()` has answered the login.
    Peer(const QString& phone, const QString& password, const QString& device = "peer");

    void send(AgreementType kind, const QString& text);

    /// The texts of the frames of this kind so far, oldest first.
    QStringList received(AgreementType kind) const;

private:
    Task<> keepFrames();

    FrameConnection connection_;
    std::vector<Frame> frames_;
    Lifetime lifetime_;
};

} // namespace tavo::test
