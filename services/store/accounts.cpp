/*
 * Stores accounts by phone, with a password hash and the devices bound to each. Passwords go
 * through libsodium, which is started before each use, and what reaches the database is the hash
 * text. Device rows are keyed by phone and device code, and bindDevice enforces the limit on them.
 */
#include "services/store/accounts.h"

#include "platform/error.h"
#include "services/store/database.h"

#include <sodium.h>

namespace tavo::services {

namespace {

void startSodium() {
    // sodium_init may be called repeatedly: it gives 1 when the library is already running, and a
    // negative number on failure.
    if (sodium_init() < 0)
        throw Error("libsodium cannot start");
}

} // namespace

bool Accounts::any() const {
    return database_.value("SELECT 1 FROM accounts LIMIT 1").isValid();
}

bool Accounts::exists(const QString& phone) const {
    return database_.value("SELECT 1 FROM accounts WHERE phone = ?", {phone}).isValid();
}

void Accounts::create(const QString& phone, const QString& password) {
    database_.run("INSERT INTO accounts VALUES (?, ?)", {phone, hash(password)});
}

void Accounts::remove(const QString& phone) {
    // One transaction, so no device or application outlives its account. Membership is not touched
    // here: it is kept by Enterprises and has to be ended separately.
    database_.transaction([&] {
        database_.run("DELETE FROM accounts WHERE phone = ?", {phone});
        database_.run("DELETE FROM devices WHERE phone = ?", {phone});
        database_.run("DELETE FROM applications WHERE phone = ?", {phone});
    });
}

bool Accounts::passwordMatches(const QString& phone, const QString& password) const {
    startSodium();
    const auto stored = database_.value("SELECT password_hash FROM accounts WHERE phone = ?", {phone}).toByteArray();
    const auto bytes = password.toUtf8();
    // An unknown phone gives an empty hash and so false. The stored text carries its own salt and
    // cost settings, so hashes made with cheap and with normal settings both verify.
    return !stored.isEmpty() && crypto_pwhash_str_verify(stored.constData(), bytes.constData(), bytes.size()) == 0;
}

void Accounts::setPassword(const QString& phone, const QString& password) {
    database_.run("UPDATE accounts SET password_hash = ? WHERE phone = ?", {hash(password), phone});
}

QString Accounts::hash(const QString& password) const {
    startSodium();
    // The cheap settings make hashing fast at the price of strength. They affect new hashes and
    // leave stored ones as they are.
    const auto passes = cheapHashes_ ? crypto_pwhash_OPSLIMIT_MIN : crypto_pwhash_OPSLIMIT_INTERACTIVE;
    const auto memory = cheapHashes_ ? crypto_pwhash_MEMLIMIT_MIN : crypto_pwhash_MEMLIMIT_INTERACTIVE;
    const auto bytes = password.toUtf8();
    char text[crypto_pwhash_STRBYTES];
    // The result is terminated ASCII text that includes a random salt, so the same password hashes
    // differently each time and can be checked by crypto_pwhash_str_verify alone, not by comparing
    // hashes.
    if (crypto_pwhash_str(text, bytes.constData(), bytes.size(), passes, memory) != 0)
        throw Error("out of memory for a password hash");
    return QString::fromLatin1(text);
}

bool Accounts::bindDevice(const QString& phone, const Device& device) {
    // The device itself is not counted. With three devices bound, one of them counts two others
    // and may bind again, while a fourth counts three and is refused.
    const auto others =
        database_.value("SELECT count(*) FROM devices WHERE phone = ? AND code != ?", {phone, device.code});
    if (others.toInt() >= deviceLimit)
        return false;
    // An update in place instead of REPLACE: the row keeps its push_id and its rowid, and with it
    // the device's place in the list from devices.
    database_.run("INSERT INTO devices (phone, code, name, model, type) VALUES (?, ?, ?, ?, ?)"
                  " ON CONFLICT DO UPDATE SET name = excluded.name, model = excluded.model, type = excluded.type",
                  {phone, device.code, device.name, device.model, device.type});
    return true;
}

void Accounts::unbindDevice(const QString& phone, const QString& code) {
    database_.run("DELETE FROM devices WHERE phone = ? AND code = ?", {phone, code});
}

QList<Device> Accounts::devices(const QString& phone) const {
    QList<Device> devices;
    for (const auto& row :
         database_.rows("SELECT code, name, model, type FROM devices WHERE phone = ? ORDER BY rowid", {phone}))
        devices << Device{row[0].toString(), row[1].toString(), row[2].toString(), row[3].toInt()};
    return devices;
}

void Accounts::setPushId(const QString& phone, const QString& device, const QString& pushId) {
    // Changes nothing when the device is not bound, so bindDevice has to come first.
    database_.run("UPDATE devices SET push_id = ? WHERE phone = ? AND code = ?", {pushId, phone, device});
}

} // namespace tavo::services
