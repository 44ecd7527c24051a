// Time from starting a program to its exit, for two programs started in turn many times, so
// that a busy machine slows both alike. Prints for each the median wall-clock time and the
// median processor time (user and system, from wait4: what the program itself costs, which a
// busy machine disturbs far less than the wall clock), and the ratios of A to B.
// Usage: start_timer RUNS PROGRAM-A [ARGS…] -- PROGRAM-B [ARGS…]
// Standard output of both goes to /dev/null; a failing run stops the measurement.

#include <fcntl.h>
#include <spawn.h>
#include <sys/resource.h>
#include <sys/wait.h>
#include <unistd.h>

#include <algorithm>
#include <chrono>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <string>
#include <vector>

extern char** environ;

namespace {

using Clock = std::chrono::steady_clock;

struct Times {
    double wall = -1;  // microseconds from posix_spawn to the end of wait4; -1 when the program fails
    double cpu = 0;    // microseconds of processor time, user and system
};

double Microseconds(const timeval& t) { return static_cast<double>(t.tv_sec) * 1e6 + static_cast<double>(t.tv_usec); }

Times TimeOnce(const std::vector<char*>& argv) {
    posix_spawn_file_actions_t actions;
    posix_spawn_file_actions_init(&actions);
    posix_spawn_file_actions_addopen(&actions, STDOUT_FILENO, "/dev/null", O_WRONLY, 0);
    const auto start = Clock::now();
    pid_t pid = 0;
    const int failed = posix_spawn(&pid, argv[0], &actions, nullptr, argv.data(), environ);
    posix_spawn_file_actions_destroy(&actions);
    if (failed) return {};
    int status = 0;
    rusage usage{};
    if (wait4(pid, &status, 0, &usage) != pid) return {};
    const auto end = Clock::now();
    if (!WIFEXITED(status) || WEXITSTATUS(status) != 0) return {};
    return {std::chrono::duration<double, std::micro>(end - start).count(),
            Microseconds(usage.ru_utime) + Microseconds(usage.ru_stime)};
}

double Median(std::vector<double> values) {
    std::sort(values.begin(), values.end());
    const std::size_t n = values.size();
    return n % 2 ? values[n / 2] : (values[n / 2 - 1] + values[n / 2]) / 2;
}

}  // namespace

int main(int argc, char** argv) {
    if (argc < 5) {
        std::fprintf(stderr, "usage: start_timer RUNS PROGRAM-A [ARGS...] -- PROGRAM-B [ARGS...]\n");
        return 2;
    }
    const int runs = std::atoi(argv[1]);
    std::vector<char*> a, b;
    int i = 2;
    for (; i < argc && std::strcmp(argv[i], "--") != 0; ++i) a.push_back(argv[i]);
    for (++i; i < argc; ++i) b.push_back(argv[i]);
    if (runs < 1 || a.empty() || b.empty()) {
        std::fprintf(stderr, "start_timer: give a number of runs and two programs separated by --\n");
        return 2;
    }
    a.push_back(nullptr);
    b.push_back(nullptr);

    std::vector<double> wallA, wallB, cpuA, cpuB;
    for (int run = 0; run < runs; ++run) {
        // Each program starts first every other time, so that neither always follows the other.
        for (int turn = 0; turn < 2; ++turn) {
            const bool isA = (run + turn) % 2 == 0;
            const Times times = TimeOnce(isA ? a : b);
            if (times.wall < 0) {
                std::fprintf(stderr, "start_timer: %s failed\n", isA ? a[0] : b[0]);
                return 1;
            }
            (isA ? wallA : wallB).push_back(times.wall);
            (isA ? cpuA : cpuB).push_back(times.cpu);
        }
    }
    std::printf("%s: median %.0f us wall clock, %.0f us processor, over %d starts\n", a[0], Median(wallA),
                Median(cpuA), runs);
    std::printf("%s: median %.0f us wall clock, %.0f us processor, over %d starts\n", b[0], Median(wallB),
                Median(cpuB), runs);
    std::printf("ratio of the medians: wall clock %.2f, processor %.2f\n", Median(wallA) / Median(wallB),
                Median(cpuA) / Median(cpuB));
    // The fastest start of each is the nearest to an idle machine's.
    std::printf("ratio of the fastest: wall clock %.2f (%.0f us against %.0f us)\n",
                *std::min_element(wallA.begin(), wallA.end()) / *std::min_element(wallB.begin(), wallB.end()),
                *std::min_element(wallA.begin(), wallA.end()), *std::min_element(wallB.begin(), wallB.end()));
    return 0;
}
