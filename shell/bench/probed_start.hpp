// Starting the shell (or the bare window) with its start-up probe on, and timing the probe's
// markers from process start. Shared by the start-up benchmarks.
#pragma once

#include <sys/types.h>

#include <chrono>
#include <map>
#include <optional>
#include <string>
#include <vector>

namespace tenvo::bench {

using Clock = std::chrono::steady_clock;

// A process started with TENVO_STARTUP_PROBE=1, its standard output read for probe markers.
// Ending the object ends the process.
class ProbedStart {
public:
    // Starts `binary` with `overrides` laid over the current environment.
    static std::optional<ProbedStart> launch(const std::string& binary,
                                             const std::map<std::string, std::string>& overrides);
    ProbedStart(ProbedStart&& other) noexcept;
    ProbedStart& operator=(ProbedStart&&) = delete;
    ProbedStart(const ProbedStart&) = delete;
    ProbedStart& operator=(const ProbedStart&) = delete;
    ~ProbedStart();

    // Seconds from process start to each of `markers`, in order, as far as they appeared within
    // `limit` (fewer entries than markers when some never came).
    std::vector<double> wait_for(const std::vector<std::string>& markers, std::chrono::seconds limit);

    [[nodiscard]] pid_t pid() const { return pid_; }
    [[nodiscard]] Clock::time_point started() const { return started_; }

private:
    ProbedStart(pid_t pid, int output, Clock::time_point started) : pid_(pid), output_(output), started_(started) {}

    pid_t pid_;
    int output_;
    Clock::time_point started_;
    std::string seen_;
};

// The middle value (the upper one of an even count); 0 for none.
double median(std::vector<double> values);

}  // namespace tenvo::bench
