/*
 * Runs a binary under the start-up probe and times the probe's text markers against a clock
 * reading taken just before the fork. launch wires the child's standard output into a pipe and
 * answers a move-only owner. wait_for reads that pipe into `seen_` until every marker is found,
 * the limit passes or the output ends. The destructor closes the pipe and then terminates and
 * reaps the child.
 */
#include "probed_start.hpp"

#include <fcntl.h>
#include <poll.h>
#include <signal.h>
#include <sys/wait.h>
#include <unistd.h>

#include <algorithm>
#include <cstdlib>

namespace tenvo::bench {

std::optional<ProbedStart> ProbedStart::launch(const std::string& binary,
                                               const std::map<std::string, std::string>& overrides) {
    int out[2];
    // O_CLOEXEC keeps the read end out of the exec'd program. dup2 drops that flag on the new
    // standard output, so only fd 1 survives the exec.
    if (pipe2(out, O_CLOEXEC) != 0) return std::nullopt;
    const auto started = Clock::now();
    const pid_t pid = fork();
    if (pid == 0) {
        dup2(out[1], STDOUT_FILENO);
        for (const auto& [name, value] : overrides) setenv(name.c_str(), value.c_str(), 1);
        setenv("TENVO_STARTUP_PROBE", "1", 1);
        execl(binary.c_str(), binary.c_str(), nullptr);
        // If exec fails, the child leaves at once with 127 rather than running on through the
        // parent's code.
        _exit(127);
    }
    // The parent closes its write end, so that read() answers 0 once the child's output closes.
    close(out[1]);
    if (pid < 0) {
        close(out[0]);
        return std::nullopt;
    }
    return ProbedStart(pid, out[0], started);
}

ProbedStart::ProbedStart(ProbedStart&& other) noexcept
    : pid_(other.pid_), output_(other.output_), started_(other.started_), seen_(std::move(other.seen_)) {
    // Setting -1 on the moved-from object keeps its destructor from closing the pipe or signalling
    // the process.
    other.pid_ = -1;
    other.output_ = -1;
}

ProbedStart::~ProbedStart() {
    if (output_ >= 0) close(output_);
    if (pid_ > 0) {
        kill(pid_, SIGTERM);
        int status = 0;
        waitpid(pid_, &status, 0);
    }
}

std::vector<double> ProbedStart::wait_for(const std::vector<std::string>& markers, std::chrono::seconds limit) {
    std::vector<double> seconds;
    pollfd watch{output_, POLLIN, 0};
    while (seconds.size() < markers.size() && Clock::now() - started_ < limit) {
        // The 100 ms poll timeout returns control often, so the time limit is checked even when
        // the child prints nothing.
        if (poll(&watch, 1, 100) <= 0) continue;
        char buffer[256];
        const auto n = read(output_, buffer, sizeof(buffer));
        if (n <= 0) break;
        seen_.append(buffer, static_cast<std::size_t>(n));
        // Markers are matched in order, and a marker is searched for only once the one before it
        // has been found.
        while (seconds.size() < markers.size() && seen_.find(markers[seconds.size()]) != std::string::npos)
            seconds.push_back(std::chrono::duration<double>(Clock::now() - started_).count());
    }
    return seconds;
}

double median(std::vector<double> values) {
    std::sort(values.begin(), values.end());
    return values.empty() ? 0 : values[values.size() / 2];
}

}  // namespace tenvo::bench
