// Prints the shell's start-up figures against a bare WebKitGTK window, as `name: value` lines:
//   shell_start_vs_bare   median time from process start to the start page's first script,
//                         shell over bare window
//   shell_memory_vs_bare  median total PSS of the process and its web processes 3 s after start,
//                         shell over bare window
// Runs alternate between the two, each in a fresh scratch home. Needs a display (make bench
// provides a virtual one). Nothing here fails on a figure.
#include <fcntl.h>
#include <glib.h>
#include <poll.h>
#include <signal.h>
#include <sys/wait.h>
#include <unistd.h>

#include <algorithm>
#include <chrono>
#include <cstdio>
#include <filesystem>
#include <fstream>
#include <optional>
#include <sstream>
#include <string>
#include <thread>
#include <vector>

#include "../tests/support/process_tree.hpp"

namespace {

using Clock = std::chrono::steady_clock;
constexpr int kRounds = 5;

long pss_kib(pid_t pid) {
    std::ifstream rollup("/proc/" + std::to_string(pid) + "/smaps_rollup");
    for (std::string line; std::getline(rollup, line);) {
        if (line.starts_with("Pss:")) return std::stol(line.substr(4));
    }
    return 0;
}

struct Run {
    double first_script_s = 0;
    long pss_kib = 0;
};

std::optional<Run> measure(const std::string& binary) {
    char pattern[] = "/tmp/tenvo-bench-XXXXXX";  // NOLINT
    const std::filesystem::path home = mkdtemp(pattern);
    int out[2];
    if (pipe2(out, O_CLOEXEC) != 0) return std::nullopt;
    const auto start = Clock::now();
    const pid_t pid = fork();
    if (pid == 0) {
        dup2(out[1], STDOUT_FILENO);
        setenv("TENVO_STARTUP_PROBE", "1", 1);
        setenv("HOME", home.c_str(), 1);
        setenv("XDG_DATA_HOME", (home / "data").c_str(), 1);
        setenv("XDG_CACHE_HOME", (home / "cache").c_str(), 1);
        setenv("XDG_CONFIG_HOME", (home / "config").c_str(), 1);
        execl(binary.c_str(), binary.c_str(), nullptr);
        _exit(127);
    }
    close(out[1]);
    std::optional<Run> run;
    std::string seen;
    pollfd watch{out[0], POLLIN, 0};
    while (Clock::now() - start < std::chrono::seconds(30)) {
        if (poll(&watch, 1, 100) > 0) {
            char buffer[256];
            const auto n = read(out[0], buffer, sizeof(buffer));
            if (n <= 0) break;
            seen.append(buffer, static_cast<std::size_t>(n));
            if (seen.find("first-script") != std::string::npos) {
                run = Run{std::chrono::duration<double>(Clock::now() - start).count(), 0};
                break;
            }
        }
    }
    if (run) {
        std::this_thread::sleep_until(start + std::chrono::seconds(3));
        for (const pid_t p : tenvo::testing_support::descendants_of(pid)) run->pss_kib += pss_kib(p);
    }
    close(out[0]);
    kill(pid, SIGTERM);
    int status = 0;
    waitpid(pid, &status, 0);
    std::error_code ignored;
    std::filesystem::remove_all(home, ignored);
    return run;
}

double median(std::vector<double> values) {
    std::sort(values.begin(), values.end());
    return values.empty() ? 0 : values[values.size() / 2];
}

}  // namespace

int main() {
    std::vector<double> shell_start;
    std::vector<double> bare_start;
    std::vector<double> shell_pss;
    std::vector<double> bare_pss;
    for (int round = 0; round < kRounds; ++round) {
        if (const auto shell = measure(TENVO_SHELL_EXECUTABLE)) {
            shell_start.push_back(shell->first_script_s);
            shell_pss.push_back(static_cast<double>(shell->pss_kib));
        }
        if (const auto bare = measure(TENVO_BARE_EXECUTABLE)) {
            bare_start.push_back(bare->first_script_s);
            bare_pss.push_back(static_cast<double>(bare->pss_kib));
        }
    }
    if (shell_start.empty() || bare_start.empty()) {
        std::fprintf(stderr, "startup bench: a window never ran its first script\n");
        return 1;
    }
    std::printf("shell_start_ms: %.1f\n", median(shell_start) * 1e3);
    std::printf("bare_start_ms: %.1f\n", median(bare_start) * 1e3);
    std::printf("shell_start_vs_bare: %.3f\n", median(shell_start) / median(bare_start));
    std::printf("shell_pss_mib: %.1f\n", median(shell_pss) / 1024);
    std::printf("bare_pss_mib: %.1f\n", median(bare_pss) / 1024);
    std::printf("shell_memory_vs_bare: %.3f\n", median(shell_pss) / median(bare_pss));
    return 0;
}
