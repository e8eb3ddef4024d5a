// The deployment settings: where this installation finds its servers, read from one INI file.
#pragma once

#include <QMap>
#include <QString>

namespace tavo {

/// Each member names its key. The first six are required; the others may be left out.
struct Settings {
    QString serverHost;    ///< server/host: the socket server.
    int serverPort = 0;    ///< server/port
    QString scriptsBase;   ///< server/scripts: the server scripts' base address, without a closing "/".
    QString likesBase;     ///< server/likes: the like scripts' base address, without a closing "/".
    QString storagePublic; ///< storage/public: the bucket's public address, with a closing "/".
    QString storageRegion; ///< storage/region: the region that storage requests are signed for.

    QString deviceIp = "该功能暂不做"; ///< device/ip: what the hello gives as this device's address.
    QString miniProgramId;             ///< share/mini_program_id
    QString shareFallback;             ///< share/fallback: the web page for a WeChat that cannot open mini programs.
    QString completionBase;            ///< completion/address: the text-completion service, without a closing "/".
    QString completionKey;             ///< completion/key: a secret.
    QMap<QString, QString> links;      ///< links/<link id>: the web pages behind the links of the legal texts.

    bool operator==(const Settings&) const = default;
};

/// The settings in force. Whoever wires the app assigns them once, before anything connects.
Settings& settings();

/// Throws an `Error` whose message is one line that names the missing or malformed key.
Settings loadSettings(const QString& path);

/// Writes a file that `loadSettings` reads back. Throws when it cannot.
void saveSettings(const Settings& values, const QString& path);

} // namespace tavo
