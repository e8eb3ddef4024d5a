/*
 * Handles the frames about accounts: text message codes, registering, resetting a password,
 * removing a device and deleting an account. A code is sent for one purpose and redeemed under the
 * same one. `verified_` holds pairs of device code and phone that have passed `verify`, and
 * `removeDevice` acts only for such a pair. Changes that end a login also reach the phone's other
 * open connections.
 */
#include "services/record_text.h"
#include "services/socket/messages.h"
#include "services/socket/sms_codes.h"
#include "services/store/store.h"

namespace tavo::services {

namespace {

// These texts arrive from the app as the purpose and are also what codes are redeemed under, so
// changing one breaks both.
constexpr const char* forRegistering = "注册";
constexpr const char* forResetting = "重置密码";
constexpr const char* forVerifying = "本地权限";

/// What the app sends when no company name was typed.
constexpr const char* defaultCompanyName = "Zorvek智能Korun";

// The refusal below states this number too, so the two must change together.
constexpr qsizetype shortestPassword = 5;
constexpr const char* passwordTooShort = "密码至少为5位数";
constexpr const char* wrongCode = "验证码错误或已失效";
constexpr const char* alreadyRegistered = "该手机号已注册";

bool isPhone(const QString& text) {
    // Compares with ASCII digits because QChar::isDigit would also accept the digits of other
    // scripts.
    return text.size() == 11 && std::ranges::all_of(text, [](QChar c) { return c >= u'0' && c <= u'9'; });
}

/// Empty when the phone may have a code.
QString codeRefusal(const Accounts& accounts, const Login& login, const QString& purpose, const QString& phone) {
    if (!isPhone(phone))
        return "请输入正确电话号";
    if (purpose == forRegistering)
        return accounts.exists(phone) ? alreadyRegistered : "";
    if (purpose == forResetting)
        return accounts.exists(phone) ? "" : "该手机号未注册";
    if (purpose == forVerifying)
        return login.phone == phone ? "" : "请先登录该账号";
    return "验证码用途不正确";
}

} // namespace

void Messages::sendSmsCode(Connection& sender, const QString& text) {
    const QStringList fields = fieldsOf(text, 2);
    const QString& purpose = fields[0];
    const QString& phone = fields[1];
    QString refusal = codeRefusal(store_.accounts, sender.login, purpose, phone);
    // The code is requested only when nothing speaks against it. A false from `send` means an
    // earlier code is still valid.
    if (refusal.isEmpty() && !codes_.send(phone, purpose))
        refusal = "上一条验证码未过期，请直接输入";
    sender.reply(Kind::SmsCode, refusal.isEmpty(), joinFields({purpose, refusal.isEmpty() ? "验证码已发送" : refusal}));
}

void Messages::registerAccount(Connection& sender, const QString& text) {
    const QStringList fields = fieldsOf(text, 4);
    const QString& phone = fields[0];
    const QString& password = fields[1];
    const QString& company = fields[2];
    if (store_.accounts.exists(phone))
        return sender.reply(Kind::Register, false, alreadyRegistered);
    if (password.size() < shortestPassword)
        return sender.reply(Kind::Register, false, passwordTooShort);
    // Checked last, so a taken phone or a short password is refused without touching the code.
    if (!codes_.redeem(phone, forRegistering, fields[3]))
        return sender.reply(Kind::Register, false, wrongCode);

    store_.database.transaction([&] {
        store_.accounts.create(phone, password);
        // Without a company name of its own, the account starts with no enterprise, and `admit`
        // refuses its login until it belongs to one.
        if (!company.isEmpty() && company != defaultCompanyName)
            store_.enterprises.create(phone, company, company, currentTime());
    });
    sender.reply(Kind::Register, true, "注册成功");
}

void Messages::resetPassword(Connection& sender, const QString& text) {
    const QStringList fields = fieldsOf(text, 3);
    const QString& phone = fields[0];
    const QString& password = fields[1];
    if (password.size() < shortestPassword)
        return sender.reply(Kind::ResetPassword, false, passwordTooShort);
    // A phone without an account gets the same answer as a wrong code.
    if (!codes_.redeem(phone, forResetting, fields[2]) || !store_.accounts.exists(phone))
        return sender.reply(Kind::ResetPassword, false, wrongCode);

    store_.accounts.setPassword(phone, password);
    sender.reply(Kind::ResetPassword, true, "重置成功");
    // Whoever else is logged in with the old password must log in again. The sender has just
    // proved itself with the code and stays connected.
    for (Connection* connection : server_.connectionsOf(phone)) {
        if (connection != &sender)
            connection->kick("密码已重置，请重新登录");
    }
}

void Messages::verify(Connection& sender, const QString& code) {
    const bool right = codes_.redeem(sender.login.phone, forVerifying, code);
    // The pair is kept apart from the connection, so it survives a reconnect. A hello that is not
    // a reconnect clears it.
    if (right)
        verified_.emplace(sender.device.code, sender.login.phone);
    sender.send(Kind::Verify, right ? "true" : "false");
}

void Messages::removeDevice(Connection& sender, const QString& code) {
    const QString phone = sender.login.phone;
    // Asks for the verification and not for an accepted login, so someone refused for having too
    // many devices can still remove one here.
    if (!verified_.contains({sender.device.code, phone}))
        return;
    store_.accounts.unbindDevice(phone, code);
    for (Connection* connection : server_.connectionsOf(phone)) {
        if (connection->device.code == code)
            connection->kick("本设备已被移除，请重新登录");
    }
}

// An owner's frame lists every member's phone, but nobody deletes another's account.
void Messages::deleteAccount(Connection& sender) {
    if (!sender.login.accepted)
        return;
    // A copy, because the last loop replaces the sender's login while the phone is still needed.
    const QString phone = sender.login.phone;
    // Goes first, since it records the ended membership in the logins, and the last loop keeps
    // just that part of them.
    if (const auto member = store_.enterprises.member(phone))
        endMembership(sender, *member);
    store_.accounts.remove(phone);
    // Otherwise a new account under the same phone would start out verified on this device.
    std::erase_if(verified_, [&](const auto& entry) { return entry.second == phone; });
    // What is left of the login lets the app pass the member list on, which it may do only after this frame.
    for (Connection* connection : server_.connectionsOf(phone))
        connection->login = {.ended = connection->login.ended};
}

} // namespace tavo::services
