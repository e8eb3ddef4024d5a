// How the local services start, and where they can be reached afterwards.
#pragma once

#include <QString>

namespace tavo::services {

/// What a folder without accounts is filled with.
enum class Seed {
    None,
    /// The four demo accounts with their enterprise and the official plans, but no orders or bills.
    Accounts,
    Demo,
    LargeDemo,
};

struct Options {
    Seed seed = Seed::None;
    /// Of the demo accounts.
    QString password;
    /// For throwaway folders: the cheapest password hashes, and no waiting for the disk.
    bool quick = true;
    /// A folder in which services ran earlier. An empty folder starts as a copy of it, on ports of its own.
    QString copyOf;
    /// PEM files. When both are given, the scripts, and with them the likes, are served over HTTPS alone. One
    /// without the other is refused.
    QString tlsCertificate;
    QString tlsKey;
};

struct Endpoints {
    QString host;
    quint16 socketPort = 0;
    /// The scripts' base address, without a closing slash.
    QString scripts;
    /// The bucket's public address, with a closing slash: a key follows it.
    QString objects;
    QString bucket;
    /// Host and port.
    QString storageEndpoint;
    QString region;
    QString accessId;
    QString accessSecret;
};

} // namespace tavo::services
