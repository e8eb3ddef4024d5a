// Running services with a small enterprise, and clients that speak to them over real sockets.
#pragma once

#include "services/local_services.h"
#include "services/raw_client.h"
#include "services/record_text.h"
#include "services/store/store.h"

#include <QTemporaryDir>

namespace tavo::test {

using Fields = QList<std::pair<QString, QString>>;

// The owner's phone number also identifies the enterprise: members are saved and listed under it.
// The fixture gives owner and rival an enterprise apiece, while outsider has an account and
// belongs to neither.
inline const QString owner = "13000000001", admin = "13000000002", staff = "13000000003", otherStaff = "13000000004";
inline const QString outsider = "13000000005", rival = "13000000006", password = "秘密 pass";

// Names and values are percent-encoded before they are joined, so the raw '=' and '&' in the body
// are separators. A value "a&b" travels as "a%26b". Without fields the body is empty.
inline services::HttpResponse postForm(quint16 port, const QByteArray& path, const Fields& fields = {}) {
    QByteArrayList pairs;
    for (const auto& [name, value] : fields)
        pairs << QUrl::toPercentEncoding(name) + '=' + QUrl::toPercentEncoding(value);
    return RawClient(port).ask("POST", path, {{"Content-Type", "application/x-www-form-urlencoded"}}, pairs.join('&'));
}

/// One app's end of the socket.
class Peer {
public:
    explicit Peer(quint16 port) {
        socket_.connectToHost("127.0.0.1", port);
        socket_.waitForConnected();
    }

    // The flush hands the bytes to the system at once, since no event loop need be running to send
    // them.
    void write(const QByteArray& bytes) {
        socket_.write(bytes);
        socket_.flush();
    }
    void send(qint32 kind, const QStringList& fields) { write(Frame::withText(kind, joinFields(fields)).encode()); }

    /// An empty frame when the connection has ended.
    Frame next() {
        // One read may bring several frames, so those already buffered are handed out before the
        // socket is waited on. A wait that times out or finds the connection ended leaves the
        // loop, and the reader then has nothing to give.
        while (!reader_.hasFrame() && socket_.waitForReadyRead())
            reader_.append(socket_.readAll());
        return reader_.next().value_or(Frame{});
    }

    // Takes the very next frame as the reply. Where the server may push something first,
    // exchange() collects it all instead.
    Frame ask(qint32 kind, const QStringList& fields) {
        send(kind, fields);
        const Frame reply = next();
        EXPECT_EQ(reply.kind, kind);
        return reply;
    }

    Frame hello(const QString& device, const QString& relogin = {}) {
        send(1000, {services::jsonText(QJsonObject{{"设备唯一码", device},
                                                   {"设备昵称", "手机"},
                                                   {"客户端类型", 4},
                                                   {"重连", !relogin.isEmpty()},
                                                   {"重连参数", relogin}})});
        return next();
    }

    /// All that has come by the time the server has handled everything sent from here.
    QList<Frame> drain() {
        // The reply to this frame marks the end. If a request brings A and B before the marker's
        // reply, the list is A, B; the marker itself is left out. A lost connection ends the loop
        // too.
        send(-1001, {"1"});
        QList<Frame> frames;
        for (Frame frame = next(); frame.kind != -1001 && !frame.payload.isEmpty(); frame = next())
            frames << frame;
        return frames;
    }

    QList<Frame> exchange(qint32 kind, const QStringList& fields) {
        send(kind, fields);
        return drain();
    }

    // An empty frame may also come of a wait that timed out, so the socket's state is asked as
    // well. It is asked second because next() is what lets the socket notice the end.
    bool closed() { return next().payload.isEmpty() && socket_.state() != QAbstractSocket::ConnectedState; }

    /// Of the login made by the fixture.
    bool accepted = false;
    QJsonObject login;

private:
    QTcpSocket socket_;
    FrameReader reader_;
};

class ServicesTest : public testing::Test {
protected:
    ServicesTest() {
        servers.withStore([](services::Store& store) {
            using services::Role;
            // A fixed moment, so that whatever is derived from it is the same in every run.
            const QDateTime time(QDate(2024, 1, 31), QTime(9, 5));
            for (const QString& phone : {owner, admin, staff, otherStaff, outsider, rival})
                store.accounts.create(phone, password);
            store.enterprises.create(owner, "喜事", "店主", time);
            store.enterprises.create(rival, "别家", "别人", time);
            store.enterprises.saveMember({owner, admin, "经理", Role::Administrator, time, time});
            store.enterprises.saveMember({owner, staff, "甲", Role::Staff, time, time});
            store.enterprises.saveMember({owner, otherStaff, "乙", Role::Staff, time, time});
        });
    }

    Peer& connect() { return peers_.emplace_back(servers.endpoints().socketPort); }

    // The greeting's reply is read and dropped here, so it cannot be mistaken for the answer to
    // the next request.
    Peer& greeted(const QString& device = "device") {
        Peer& peer = connect();
        peer.hello(device);
        return peer;
    }

    // Without a device name, different phones get different devices, and a second login of one
    // phone uses the same device again. A refused login is no failure here: the test reads it from
    // accepted.
    Peer& logIn(const QString& phone, const QString& device = {}, const QString& typed = password) {
        Peer& peer = greeted(device.isEmpty() ? "device of " + phone : device);
        const Frame reply = peer.ask(1001, {phone, typed, "1.0"});
        peer.accepted = reply.flag();
        peer.login = services::parseObject(reply.textAfterFlag());
        return peer;
    }

    quint16 scriptPort() const { return QUrl(servers.endpoints().scripts).port(); }

    services::HttpResponse post(const QByteArray& script, const Fields& fields) {
        return postForm(scriptPort(), "/Zvtavo/" + script + ".php", fields);
    }

    // For calls that must succeed; a test of a refusal uses post() and looks at the status itself.
    QString script(const QByteArray& name, const Fields& fields = {}) {
        const auto response = post(name, fields);
        EXPECT_EQ(response.status, 200) << name.toStdString() << ": " << response.body.toStdString();
        return QString::fromUtf8(response.body);
    }

    // Numbers and strings both come out as text, and a row without the key gives an empty string,
    // so the result has one entry per row.
    static QStringList column(const QString& list, const QString& key) {
        QStringList values;
        for (const QJsonValue row : services::parseArray(list))
            values << row[key].toVariant().toString();
        return values;
    }

    QStringList members() { return column(script("QiYe/ManagePeople/AllMembers", {{"企业tel", owner}}), "tel"); }

    // Members are destroyed in reverse order: the peers' sockets close first, then the services
    // go, and their folder is removed last.
    QTemporaryDir folder;
    services::LocalServices servers{folder.path()};

private:
    // A deque, because adding at its end leaves the references returned by connect() valid, and
    // because a Peer's socket can be neither copied nor moved.
    std::deque<Peer> peers_;
};

} // namespace tavo::test
