// How a benchmark program picks its figures and reports them.
#pragma once

#include "platform/files.h"

#include <algorithm>
#include <cmath>
#include <cstdio>
#include <ctime>
#include <string_view>
#include <vector>

namespace tavo::bench {

/// The figures asked for on the command line: those whose names start with the first argument.
class Figures {
public:
    Figures(int argc, char** argv) : prefix_(argc > 1 ? argv[1] : "") {}

    bool wants(std::string_view name) const { return name.starts_with(prefix_); }

    /// Prints "name value limit" for a wanted figure; `measure` runs only then.
    void report(const char* name, double limit, auto measure) const {
        if (!wants(name))
            return;
        std::printf("%s %.3g %g\n", name, static_cast<double>(measure()), limit);
        std::fflush(stdout);
    }

private:
    std::string_view prefix_;
};

/// Tells what a figure is made of, when TAVO_BENCH_DETAILS is set.
inline void explain(const QString& what, double value) {
    if (qEnvironmentVariableIsSet("TAVO_BENCH_DETAILS"))
        std::fprintf(stderr, "  %8.2f  %s\n", value, qUtf8Printable(what));
}

/// The CPU time that the calling thread has used, in milliseconds.
inline double threadMilliseconds() {
    timespec time{};
    clock_gettime(CLOCK_THREAD_CPUTIME_ID, &time);
    return static_cast<double>(time.tv_sec) * 1e3 + static_cast<double>(time.tv_nsec) / 1e6;
}

/// A line of the process's status, such as "VmRSS:".
inline double memoryMib(const QByteArray& field) {
    const QByteArray status = readFile("/proc/self/status");
    return status.mid(status.indexOf(field) + field.size()).simplified().split(' ').first().toDouble() / 1024;
}

/// The least of the samples that `percent` of them do not exceed.
inline double percentile(std::vector<double> samples, double percent) {
    std::ranges::sort(samples);
    const auto rank = static_cast<std::size_t>(std::ceil(percent / 100 * static_cast<double>(samples.size())));
    return samples.at(rank - 1);
}

} // namespace tavo::bench
