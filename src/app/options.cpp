/*
 * Turns the command line into Options, or throws an Error with a line for the user. Syntax is
 * checked first, then --help and --version are answered, and only then are the values checked.
 */
#include "app/options.h"

#include "devtest/test_pages.h"
#include "platform/error.h"

#include <QCommandLineParser>
#include <QRegularExpression>
#include <QStandardPaths>

namespace tavo {
namespace {

// Each side has three or four digits without a leading zero, so 100 to 9999. 390x844 gives 390 and
// 844, while 99x844 is refused.
QSize parseSize(const QString& text) {
    const auto sides = QRegularExpression("^([1-9]\\d{2,3})x([1-9]\\d{2,3})$").match(text);
    if (!sides.hasMatch())
        throw Error("--size takes a width and a height such as 390x844, not \"" + text + "\"");
    return {sides.captured(1).toInt(), sides.captured(2).toInt()};
}

} // namespace

Options parseOptions(const QStringList& arguments) {
    const QCommandLineOption settings("settings", "The deployment settings. Default: settings.ini in the data folder.",
                                      "FILE");
    const QCommandLineOption data("data-dir", "This device's folder. Two folders are two devices.", "DIR",
                                  QStandardPaths::writableLocation(QStandardPaths::AppDataLocation));
    const QCommandLineOption size("size", "The window's size: 390x844 for a phone, 820x1180 for a tablet.", "WxH",
                                  "390x844");
    const QString testPages = testPageNames().join(", ");
    const QCommandLineOption devtest("devtest", "Opens a developers' test page: " + testPages + ".", "NAME");

    QCommandLineParser parser;
    parser.setApplicationDescription("Plans, orders and bills for wedding and event planners.");
    const QCommandLineOption help = parser.addHelpOption();
    const QCommandLineOption version = parser.addVersionOption();
    parser.addOptions({settings, data, size, devtest});
    // parse() reports a fault by its result, where process() would print it and exit; so the
    // caller gets an exception.
    if (!parser.parse(arguments))
        throw Error(parser.errorText());
    // addHelpOption() also adds --help-all, which the returned option doesn't cover. showHelp()
    // and showVersion() end the process.
    if (parser.isSet(help) || parser.isSet("help-all"))
        parser.showHelp();
    if (parser.isSet(version))
        parser.showVersion();
    if (!parser.positionalArguments().isEmpty())
        throw Error("Unexpected argument \"" + parser.positionalArguments().first() + "\"");
    if (parser.isSet(devtest) && !testPageNames().contains(parser.value(devtest)))
        throw Error("--devtest takes one of " + testPages);

    // The settings file follows the chosen data folder unless it is named: --data-dir /a alone
    // gives /a/settings.ini. That is why the option declares no default of its own.
    return {.settingsFile = parser.isSet(settings) ? parser.value(settings) : parser.value(data) + "/settings.ini",
            .dataFolder = parser.value(data),
            .size = parseSize(parser.value(size)),
            .testPage = parser.value(devtest)};
}

} // namespace tavo
