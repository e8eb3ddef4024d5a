/*
 * Exercises LocalServices in three ways. The shared fixture covers recorded requests, ordered
 * faults and pushed frames; instances on temporary folders cover copying and option checks; and
 * the tavo-services program is killed and started again. The data folder carries the state from
 * one run to the next, so the last test reuses its folder and expects the same settings, account
 * and records.
 */
#include "platform/error.h"
#include "platform/files.h"
#include "platform/settings.h"
#include "services/services_fixture.h"

#include <QProcess>

namespace tavo::test {
namespace {

using namespace services;
using InProcess = ServicesTest;

TEST_F(InProcess, RequestsAreRecordedAndDisturbedAsOrdered) {
    // The 1 limits each fault to one use, and names match whatever their case: the first request
    // fails, the second gets the canned text and the third the real answer.
    servers.fail("gethlfa", 1);
    servers.answer("GetHLFA", "canned", 1);
    servers.slowDown("GetHLFA", 1ms, 1);
    EXPECT_EQ(post("GetHLFA", {}).status, 500);
    EXPECT_EQ(script("GetHLFA"), "canned");
    EXPECT_EQ(script("GetHLFA", {{"z", "1"}, {"a", "测试"}}), "[]");
    EXPECT_EQ(servers.scriptRequests("GetHLFA").last().fields, (Fields{{"z", "1"}, {"a", "测试"}}));

    servers.putObject("a/b", "content");
    servers.hang("GET /tavo/a/");
    RawClient client(QUrl(servers.endpoints().objects).port());
    client.write("GET /tavo/a/b HTTP/1.1\r\n\r\n");
    // The object is replaced only after the request has been recorded, so the later content shows
    // that a hung answer is made on release.
    ASSERT_TRUE(eventually([&] { return servers.bucketRequests("a/b").size() == 1; }));
    servers.putObject("a/b", "later content");
    servers.clearFaults();
    EXPECT_EQ(client.read().body, "later content");
}

TEST_F(InProcess, ConnectionsAreWatchedPushedToAndDropped) {
    Peer &clerk = logIn(staff), &boss = logIn(owner);
    servers.push(staff, Frame::withText(3, "bye"));
    EXPECT_EQ(clerk.next().text(), "bye");
    servers.ignoreFrames(1009);
    EXPECT_TRUE(boss.exchange(1009, {"1"}).isEmpty());
    EXPECT_EQ(servers.frames(1009).value(0).phone, owner);

    servers.dropConnections(staff);
    EXPECT_TRUE(clerk.closed());
    EXPECT_EQ(servers.connectionCount(), 1);
    servers.stopSocketServer();
    EXPECT_TRUE(boss.closed());
    EXPECT_TRUE(connect().closed());
    servers.startSocketServer();
    EXPECT_TRUE(logIn(owner).accepted);
}

TEST(ServicesFolder, ACopyHasItsOwnPortsAndObjects) {
    const QTemporaryDir seeded, first, second;
    {
        // The inner scope ends the source before its folder is copied; while it runs, a second
        // instance on the folder is refused.
        LocalServices source(seeded.path());
        EXPECT_THROW(LocalServices{seeded.path()}, Error);
        source.putObject("logo", "old");
        source.runScript("Zvtavo/sr/syncsr.php",
                         {{"tel", owner}, {"json", R"({"ads_logo":")" + source.endpoints().objects + "logo\"}"}});
    }
    LocalServices changed(first.path(), {.copyOf = seeded.path()});
    changed.putObject("logo", "new");
    LocalServices copy(second.path(), {.copyOf = seeded.path()});
    EXPECT_EQ(copy.object("logo"), QByteArray("old"));
    const QString info = copy.runScript("Zvtavo/QiYe/Save/SmallRoutine/Get_SRinfo.php", {{"tel", owner}});
    // The saved logo address pointed at the source's own object server, so the copy has to rewrite
    // it to its own storage address.
    EXPECT_EQ(parseArray(info).at(4).toString(), loadSettings(copy.settingsPath()).storagePublic + "logo");
}

TEST(ServicesFolder, ACertificateWithoutItsKeyOrAKeyWithoutItsCertificateIsRefused) {
    for (const Options& half : {Options{.tlsCertificate = "server.pem"}, Options{.tlsKey = "server.key"}}) {
        const QTemporaryDir folder;
        EXPECT_THROW(LocalServices(folder.path(), half), Error);
    }
}

class Program {
public:
    explicit Program(const QString& folder) {
        process_.start(QCoreApplication::applicationDirPath() + "/tavo-services", {"--data-dir", folder});
        EXPECT_TRUE(printed("Ready"));
        settings = loadSettings(folder + "/settings.ini");
    }

    // A kill leaves no time for an orderly exit, so what was not yet stored is lost; the wait
    // keeps a successor from starting while the old process still runs.
    ~Program() {
        process_.kill();
        process_.waitForFinished();
    }

    // Output piles up and is never cleared, so a text printed earlier matches at once. The closing
    // newline rules out a half-received line, whose last six characters would not be the code.
    bool printed(const char* text) {
        return eventually(
            [&] { return (output += process_.readAllStandardOutput()).contains(text) && output.endsWith('\n'); });
    }

    QByteArray post(const QByteArray& path, const Fields& fields) const {
        return postForm(QUrl(settings.scriptsBase).port(), path, fields).body;
    }

    Settings settings;
    QByteArray output;

private:
    QProcess process_;
};

TEST(ServicesProgram, WhatWasAnsweredSurvivesAKill) {
    const QTemporaryDir folder;
    std::optional<Program> program(folder.path());
    const Settings before = program->settings;
    Peer peer(before.serverPort);
    peer.hello("device");
    peer.ask(-1000, {"注册", owner});
    ASSERT_TRUE(program->printed("SMS"));
    EXPECT_TRUE(peer.ask(1002, {owner, password, "喜事", program->output.trimmed().right(6)}).flag());
    program->post("/Zvtavo/QiYe/Save/change/xiugaidangqi.php", {{"tel", owner}, {"唯一码", "A"}, {"json", "{ }"}});

    // emplace destroys the old program, and so kills it, before it starts the new one.
    program.emplace(folder.path());
    EXPECT_EQ(program->settings, before);
    EXPECT_EQ(program->post("/Zvtavo/QiYe/Save/Get_zongdangqi.php", {{"tel", owner}}), "[{ }]");
    Peer again(before.serverPort);
    again.hello("device");
    EXPECT_TRUE(again.ask(1001, {owner, password, "1.0"}).flag());
    for (const QFileInfo& file : QDir(folder.path()).entryInfoList(QDir::Files))
        EXPECT_FALSE(readFile(file.filePath()).contains(password.toUtf8()));
}

} // namespace
} // namespace tavo::test
