// The figures of the running app, worked by real input events; measures.h says what each holds.
// One process runs one app, so each measurement is a child process.
#include "app/measures.h"
#include "figure.h"
#include "platform/error.h"
#include "support/process.h"

#include <QProcess>

namespace tavo::bench {
namespace {

constexpr std::string_view measureOption = "--measure";

struct Measure {
    const char* name;
    // Printed beside the figure; Figures::report does not compare the two.
    double limit;
    double (*take)(LargeDemo&);
    int runs = 1; ///< The median counts.
    // Handed to the child in TAVO_SIZE.
    const char* size = "390x844";
};

constexpr Measure measures[] = {
    {"home.scroll_p99_ms", 6.9, homeScroll},
    {"idle.frames", 0, idleFrames},
    {"orders.month_change_p95_ms", 3.5, monthChange, 1, "820x1180"},
    {"orders.scroll_p99_ms", 6.9, ordersScroll},
    {"orders.open_detail_p95_ms", 16.7, openDetail},
    {"load.login_vs_fetch", 2.0, loginAgainstFetch, 5},
    {"pages.open_p95_ms", 8.3, openPages},
    {"pages.open_slowest_ms", 16.7, openSlowestPage},
    {"memory.growth_percent", 5, memoryGrowth},
};

// The child's side: prints the figure on standard output, where measureInChild reads it. The name
// comes from the same table, so one entry matches.
void measureHere(std::string_view name, int argc, char** argv) {
    const test::TestProcess process(argc, argv);
    qunsetenv("QML_DISABLE_DISK_CACHE"); // It would also turn the precompiled templates down.
    LargeDemo demo;
    for (const Measure& measure : measures) {
        if (measure.name == name)
            std::printf("%f\n", measure.take(demo));
    }
}

// Starts this program again with the option and the measure's name, and reads one number back.
// Standard error is forwarded, so details and error messages reach the terminal without mixing
// with that number.
double measureInChild(const Measure& measure) {
    // Must come before the start, as the child inherits the environment of that moment. Each call
    // replaces the size of the call before.
    qputenv("TAVO_SIZE", measure.size);
    QProcess child;
    child.setProcessChannelMode(QProcess::ForwardedErrorChannel);
    child.start(QCoreApplication::applicationFilePath(), {QString::fromLatin1(measureOption), measure.name});
    // Waits without a time limit. A measurement that throws makes the child's main return 1, which
    // ends up here too.
    if (!child.waitForFinished(-1) || child.exitStatus() != QProcess::NormalExit || child.exitCode() != 0)
        throw Error(QString(measure.name) + " could not be measured");
    return child.readAll().trimmed().toDouble();
}

void reportAll(int argc, char** argv) {
    const QCoreApplication application(argc, argv);
    for (const Measure& measure : measures) {
        Figures(argc, argv).report(measure.name, measure.limit, [&] {
            std::vector<double> values(measure.runs);
            std::ranges::generate(values, [&] { return measureInChild(measure); });
            // With five runs this is the third smallest value, as ceil(0.5 × 5) = 3; with one run
            // it is that run's value.
            return percentile(values, 50);
        });
    }
}

} // namespace
} // namespace tavo::bench

int main(int argc, char** argv) {
    using namespace tavo::bench;
    try {
        // Without the option, the first argument is a prefix for Figures: "orders" runs the three
        // measures whose names start with it.
        argc == 3 && argv[1] == measureOption ? measureHere(argv[2], argc, argv) : reportAll(argc, argv);
    } catch (const std::exception& error) {
        std::fprintf(stderr, "app: %s\n", error.what());
        return 1;
    }
}
