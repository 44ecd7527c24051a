// Wall-clock time from starting a program to its exit, for two programs started in turn
// many times, so that a busy machine slows both alike. Prints the median of each and their
// ratio. Usage: start_timer RUNS PROGRAM-A [ARGS…] -- PROGRAM-B [ARGS…]
// Standard output of both goes to /dev/null; a failing run stops the measurement.

#include <fcntl.h>
#include <spawn.h>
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

// Microseconds from posix_spawn to the end of waitpid; -1 when the program fails.
double TimeOnce(const std::vector<char*>& argv) {
    posix_spawn_file_actions_t actions;
    posix_spawn_file_actions_init(&actions);
    posix_spawn_file_actions_addopen(&actions, STDOUT_FILENO, "/dev/null", O_WRONLY, 0);
    const auto start = Clock::now();
    pid_t pid = 0;
    const int failed = posix_spawn(&pid, argv[0], &actions, nullptr, argv.data(), environ);
    posix_spawn_file_actions_destroy(&actions);
    if (failed) return -1;
    int status = 0;
    if (waitpid(pid, &status, 0) != pid) return -1;
    const auto end = Clock::now();
    if (!WIFEXITED(status) || WEXITSTATUS(status) != 0) return -1;
    return std::chrono::duration<double, std::micro>(end - start).count();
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

    std::vector<double> timesA, timesB;
    for (int run = 0; run < runs; ++run) {
        // Each program starts first every other time, so that neither always follows the other.
        for (int turn = 0; turn < 2; ++turn) {
            const bool first = (run + turn) % 2 == 0;
            const double us = TimeOnce(first ? a : b);
            if (us < 0) {
                std::fprintf(stderr, "start_timer: %s failed\n", first ? a[0] : b[0]);
                return 1;
            }
            (first ? timesA : timesB).push_back(us);
        }
    }
    const double medianA = Median(timesA), medianB = Median(timesB);
    std::printf("%s: median %.0f us over %d starts\n", a[0], medianA, runs);
    std::printf("%s: median %.0f us over %d starts\n", b[0], medianB, runs);
    std::printf("ratio %.2f\n", medianA / medianB);
    return 0;
}
