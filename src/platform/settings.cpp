/*
 * Loads and saves the app's settings as an ini file, driven by one table that ties a key to a
 * member, a kind and whether it is required. Loading checks values as it reads them and throws at
 * the first fault, naming file and key; saving walks the same table without checking. The port and
 * the links are handled apart, as they are not single strings. Neither direction touches the
 * shared object that settings returns, so a caller has to assign the loaded values to it.
 */
#include "platform/settings.h"

#include "platform/error.h"
#include "platform/format.h"

#include <QFileInfo>
#include <QRegularExpression>
#include <QSettings>
#include <QUrl>

namespace tavo {

namespace {

// Text is taken as it stands, and Name may hold no blank, slash or comma. The other three must be
// web addresses: Address is kept as written, Base loses its closing slashes, and Folder ends in
// exactly one.
enum class Kind { Text, Name, Address, Base, Folder };

struct Entry {
    const char* key;
    // A pointer to member lets loading and saving share a single loop over the table.
    QString Settings::* member;
    Kind kind;
    bool required;
};

constexpr const char* portKey = "server/port";
constexpr const char* linksGroup = "links";
constexpr Entry entries[] = {
    {"server/host", &Settings::serverHost, Kind::Name, true},
    {"server/scripts", &Settings::scriptsBase, Kind::Base, true},
    {"server/likes", &Settings::likesBase, Kind::Base, true},
    {"storage/public", &Settings::storagePublic, Kind::Folder, true},
    {"storage/region", &Settings::storageRegion, Kind::Name, true},
    {"device/ip", &Settings::deviceIp, Kind::Text, false},
    {"share/mini_program_id", &Settings::miniProgramId, Kind::Text, false},
    {"share/fallback", &Settings::shareFallback, Kind::Address, false},
    {"completion/address", &Settings::completionBase, Kind::Base, false},
    {"completion/key", &Settings::completionKey, Kind::Text, false},
};

class Reader {
public:
    explicit Reader(const QString& path) : path_(path), file_(path, QSettings::IniFormat) {
        // QSettings treats an absent file as an empty one, so this check is what tells a wrong
        // path from a missing setting.
        const QFileInfo info(path);
        if (!info.isFile() || !info.isReadable())
            throw Error(format("{0}: the settings file cannot be read", path));
    }

    /// Empty for an optional setting that is left out.
    QString text(const QString& key, Kind kind, bool required) const {
        const QVariant stored = file_.value(key);
        // QSettings takes a value with commas for a list.
        const QString value =
            stored.typeId() == QMetaType::QStringList ? stored.toStringList().join(',') : stored.toString();
        if (value.isEmpty() && required)
            fail(key, "is missing");
        if (value.isEmpty() || kind == Kind::Text)
            return value;
        return kind == Kind::Name ? name(key, value) : address(key, value, kind);
    }

    int port() const {
        // toInt gives 0 for text that is no number or too large, so the range check catches those
        // too.
        const int port = text(portKey, Kind::Text, true).toInt();
        if (port < 1 || port > 65535)
            fail(portKey, "must be a number from 1 to 65535");
        return port;
    }

    QMap<QString, QString> links() const {
        QMap<QString, QString> links;
        for (const QString& key : file_.allKeys()) {
            // "links/a/b" belongs to the group and is stored under "a/b". A link with an empty
            // value is refused as missing.
            if (key.section('/', 0, 0) == linksGroup)
                links.insert(key.section('/', 1), text(key, Kind::Address, true));
        }
        return links;
    }

private:
    QString name(const QString& key, const QString& value) const {
        if (value.contains(QRegularExpression(R"([\s/,])")))
            fail(key, "must be a plain name, without blanks or slashes");
        return value;
    }

    QString address(const QString& key, QString value, Kind kind) const {
        // Strict mode rejects a malformed address instead of repairing it. QUrl lower-cases the
        // scheme, so "HTTP" passes as well.
        const QUrl url(value, QUrl::StrictMode);
        if (!url.isValid() || url.host().isEmpty() || (url.scheme() != "http" && url.scheme() != "https"))
            fail(key, "must be an http:// or https:// address");
        if (kind == Kind::Address)
            return value;
        // An ending of "x//" becomes "x" for Base and "x/" for Folder, so later joins can rely on
        // the form.
        while (value.endsWith('/'))
            value.chop(1);
        return kind == Kind::Folder ? value + '/' : value;
    }

    [[noreturn]] void fail(const QString& key, const QString& complaint) const {
        throw Error(format("{0}: the setting {1} {2}", path_, key, complaint));
    }

    QString path_;
    QSettings file_;
};

} // namespace

Settings& settings() {
    static Settings current;
    return current;
}

Settings loadSettings(const QString& path) {
    const Reader reader(path);
    Settings values;
    for (const Entry& entry : entries) {
        // An empty optional setting leaves the member at its default.
        if (const QString value = reader.text(entry.key, entry.kind, entry.required); !value.isEmpty())
            values.*entry.member = value;
    }
    values.serverPort = reader.port();
    values.links = reader.links();
    return values;
}

void saveSettings(const Settings& values, const QString& path) {
    const Settings defaults;
    QSettings file(path, QSettings::IniFormat);
    // Without this, a removed link or a setting that is back at its default would keep its old
    // line in the file.
    file.clear();
    for (const Entry& entry : entries) {
        if (values.*entry.member != defaults.*entry.member)
            file.setValue(entry.key, values.*entry.member);
    }
    // Written before the group is opened, which would otherwise put "links/" in front of the key.
    file.setValue(portKey, values.serverPort);
    file.beginGroup(linksGroup);
    for (const auto& [id, address] : values.links.asKeyValueRange())
        file.setValue(id, address);
    file.sync();
    if (file.status() != QSettings::NoError)
        throw Error(format("{0}: the settings file cannot be written", path));
}

} // namespace tavo
