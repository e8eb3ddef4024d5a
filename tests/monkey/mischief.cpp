/*
 * Draws one disturbance at a time for the services, the socket or the phone. Faults pile up over
 * several strikes until relent lifts those of the server, which a strike may also do itself. Two
 * flags remember what relent has to repair on the socket.
 */
#include "monkey/mischief.h"

#include "data/game_manager.h"
#include "link/agreement_type.h"
#include "monkey/trail.h"

namespace tavo::test {

void Mischief::strike() {
    dice_.doOneOf({
        {12, [&] { disturbRequests(); }},
        {6, [&] { relent(); }},
        {3, [&] { disturbPhone(); }},
        {1,
         [&] {
             trail("the socket drops");
             server_.dropConnections();
         }},
        {1, [&] { loseFrames(); }},
        {0.1,
         [&] {
             trail("the socket server stops");
             server_.stopSocketServer();
             stopped_ = true;
         }},
    });
}

// The faults are cleared before the connection drops, so the app reconnects to a server that no
// longer ignores its frames. Resetting the flags lets a repeated call leave the socket alone.
void Mischief::relent() {
    server_.clearFaults();
    if (std::exchange(losingFrames_, false))
        server_.dropConnections();
    if (std::exchange(stopped_, false))
        server_.startSocketServer();
}

/// As a connection does that is dead, before either side knows.
void Mischief::loseFrames() {
    trail("the socket loses frames, and will drop");
    server_.ignoreFrames(qint32(AgreementType::验证码));
    // Both ends are included; this relies on the kinds in between having consecutive values.
    for (auto kind = qint32(AgreementType::TavOLogin); kind <= qint32(AgreementType::TavO获取权限验证); ++kind)
        server_.ignoreFrames(kind);
    losingFrames_ = true;
}

void Mischief::disturbRequests() {
    // The repeated entry gives .php two chances in five.
    const QString which = dice_.among({"", ".php", ".php", "GET ", "PUT "});
    const int times = dice_.between(1, 3);
    const auto note = [&](const char* fate) { trail("the next {0} requests with '{1}' {2}", times, which, fate); };
    dice_.doOneOf({
        {3,
         [&] {
             note("are slow");
             server_.slowDown(which, dice_.between(30, 400) * 1ms, times);
         }},
        {3,
         [&] {
             note("hang");
             server_.hang(which, times);
         }},
        {3,
         [&] {
             note("fail");
             server_.fail(which, times);
         }},
        {1,
         [&] {
             note("get nonsense");
             server_.answer(which, dice_.among({"", "null", "[null]", "{}", "<b>Fatal error</b>"}), times);
         }},
    });
}

// These settings last until the next change of the phone; relent does not touch them.
void Mischief::disturbPhone() {
    DesktopHost& host = device_.host();
    trail("the phone changes");
    host.simulation().weChatInstalled = !dice_.oneIn(5);
    host.simulation().failingUploads = dice_.oneIn(4);
    host.simulation().failingTranscodes = dice_.oneIn(4);
    host.setKeyboardHeight(dice_.oneIn(4) ? 300 : 0);
    if (dice_.oneIn(3))
        GameManager::Sl实例->后台切回前台回调();
    if (dice_.oneIn(4))
        SimulatedPush::tap(QString::number(dice_.between(0, 9)));
}

} // namespace tavo::test
