// Prints the shell's start-up figures against a bare WebKitGTK window, as `name: value` lines:
//   shell_start_vs_bare   median time from process start to the start page's first script,
//                         shell over bare window
//   shell_memory_vs_bare  median total PSS of the process and its web processes 3 s after start,
//                         shell over bare window
// Runs alternate between the two, each in a fresh scratch home. Needs a display (make bench
// provides a virtual one). Nothing here fails on a figure.
#include <unistd.h>

#include <chrono>
#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <optional>
#include <string>
#include <thread>
#include <vector>

#include "../tests/support/process_tree.hpp"
#include "probed_start.hpp"

namespace {

using tenvo::bench::median;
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
    std::optional<Run> run;
    {
        auto process = tenvo::bench::ProbedStart::launch(binary, {{"HOME", home.string()},
                                                                  {"XDG_DATA_HOME", (home / "data").string()},
                                                                  {"XDG_CACHE_HOME", (home / "cache").string()},
                                                                  {"XDG_CONFIG_HOME", (home / "config").string()}});
        if (!process) return std::nullopt;
        const auto seconds = process->wait_for({"first-script"}, std::chrono::seconds(30));
        if (!seconds.empty()) {
            run = Run{seconds[0], 0};
            std::this_thread::sleep_until(process->started() + std::chrono::seconds(3));
            for (const pid_t p : tenvo::testing_support::descendants_of(process->pid())) run->pss_kib += pss_kib(p);
        }
    }
    std::error_code ignored;
    std::filesystem::remove_all(home, ignored);
    return run;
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
