// How a benchmark program picks its figures and reports them.
#pragma once

#include <cstdio>
#include <ctime>
#include <string_view>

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

/// The CPU time that the calling thread has used, in milliseconds.
inline double threadMilliseconds() {
    timespec time{};
    clock_gettime(CLOCK_THREAD_CPUTIME_ID, &time);
    return static_cast<double>(time.tv_sec) * 1e3 + static_cast<double>(time.tv_nsec) / 1e6;
}

} // namespace tavo::bench
