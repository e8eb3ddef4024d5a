// tavo-services: the socket server, the server scripts and the bucket, on this machine only.
#include "platform/error.h"
#include "platform/format.h"
#include "platform/version.h"
#include "services/demo/demo.h"
#include "services/server.h"

#include <QCommandLineParser>
#include <QCoreApplication>
#include <QUuid>

#include <cstdio>

using namespace tavo;
using namespace tavo::services;

namespace {

void say(const QString& line, std::FILE* stream = stdout) {
    std::fprintf(stream, "%s\n", qUtf8Printable(line));
    std::fflush(stream);
}

void readArguments(QCommandLineParser& parser) {
    parser.setApplicationDescription(
        "Serves Tavo on loopback, and writes DIR/settings.ini for the app once it is ready.");
    parser.addHelpOption();
    parser.addVersionOption();
    parser.addOptions(
        {{"data-dir", "Where everything is kept.", "DIR"},
         {"demo", "Fill a new folder with a demo enterprise."},
         {"demo-large", "The same, with 5,000 orders, 20,000 bills and 2,000 official plans."},
         {"demo-password", "The demo accounts' password. Without it, one is made up and shown.", "TEXT"}});
    parser.process(QCoreApplication::arguments());
    if (parser.value("data-dir").isEmpty())
        throw Error("--data-dir is required");
    if (!parser.positionalArguments().isEmpty())
        throw Error("unexpected argument " + parser.positionalArguments().first());
    if (parser.isSet("demo") && parser.isSet("demo-large"))
        throw Error("give --demo or --demo-large, not both");
}

int serve(const QCommandLineParser& parser) {
    Options options{.password = parser.value("demo-password"), .quick = false};
    if (parser.isSet("demo"))
        options.seed = Seed::Demo;
    if (parser.isSet("demo-large"))
        options.seed = Seed::LargeDemo;
    const bool passwordIsMadeUp = options.password.isEmpty();
    if (passwordIsMadeUp)
        options.password = QUuid::createUuid().toString(QUuid::Id128).right(10);

    Server server(parser.value("data-dir"), options);
    server.onSms = [](const Sms& sms) { say(format("SMS to {0} ({1}): {2}", sms.phone, sms.purpose, sms.code)); };
    if (server.hasJustSeeded() && passwordIsMadeUp)
        say(format("Log in as {0} with the password {1}", demo::owner.phone, options.password));
    say("Ready: " + server.settingsPath());
    // Whatever was answered is stored already, so any signal may end the process.
    return QCoreApplication::exec();
}

} // namespace

int main(int argc, char** argv) {
    const QCoreApplication application(argc, argv);
    QCoreApplication::setApplicationName("tavo-services");
    QCoreApplication::setApplicationVersion(appVersion());
    try {
        QCommandLineParser parser;
        readArguments(parser);
        return serve(parser);
    } catch (const std::exception& error) {
        say("tavo-services: " + messageOf(error), stderr);
        return 1;
    }
}
