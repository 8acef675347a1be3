#pragma once
// The stand-in server on the origin the client was built against, with a throw-away data folder,
// and a way to call it the way the test's own side does (curl).
#include <array>
#include <chrono>
#include <cstdio>
#include <filesystem>
#include <memory>
#include <string>
#include <vector>

#include "build_config.hpp"
#include "webdriver.hpp"

namespace tenvo::desktop_test {

// The output of a shell command line; empty when it failed to start.
inline std::string run_command(const std::string& command) {
    std::string out;
    const std::string quiet = command + " 2>/dev/null";
    std::unique_ptr<FILE, int (*)(FILE*)> pipe(::popen(quiet.c_str(), "r"), ::pclose);
    if (!pipe) return out;
    std::array<char, 4096> buffer{};
    while (const std::size_t got = std::fread(buffer.data(), 1, buffer.size(), pipe.get()))
        out.append(buffer.data(), got);
    return out;
}

// Text as one single-quoted shell word.
inline std::string shell_word(const std::string& text) {
    std::string quoted = "'";
    for (const char c : text) quoted += c == '\'' ? std::string("'\\''") : std::string(1, c);
    return quoted + "'";
}

class StandIn {
public:
    // Starts the server and waits for its health answer. `arguments` are added to its command line.
    static Result<std::unique_ptr<StandIn>> start(const std::vector<std::string>& arguments = {}) {
        const std::string api(build_config::kApiOrigin);
        if (!api.starts_with("http://127.0.0.1:"))
            return Error{TestErrc::kFailed, "a development build is needed: " + api};
        std::unique_ptr<StandIn> server(new StandIn());
        server->origin_ = api;
        const std::string port = api.substr(api.rfind(':') + 1);
        server->data_ = std::filesystem::temp_directory_path() / ("tenvo-shell-devserver-" + port);
        std::filesystem::remove_all(server->data_);
        std::vector<std::string> argv{TENVO_NODE, TENVO_DEVSERVER, "--port", port, "--data", server->data_.string()};
        argv.insert(argv.end(), arguments.begin(), arguments.end());
        auto process = ChildProcess::spawn(argv, environment_with({}));
        if (!process) return Error{process.error()};
        server->process_ = std::move(process).value();
        const bool up = wait_until(
            [&] {
                const auto health = server->get("/api/health");
                return health.is_object() && health.value("ok", false);
            },
            std::chrono::seconds(20));
        if (!up) return Error{TestErrc::kFailed, "the stand-in server did not start on " + api};
        return server;
    }

    StandIn(const StandIn&) = delete;
    StandIn& operator=(const StandIn&) = delete;
    ~StandIn() {
        process_.reset();
        std::filesystem::remove_all(data_);
    }

    [[nodiscard]] const std::string& origin() const { return origin_; }

    [[nodiscard]] Json get(const std::string& path) const {
        return Json::parse(run_command("curl -fsS --max-time 5 " + shell_word(origin_ + path)), nullptr, false);
    }

    // POSTs a JSON body; answers the JSON answer whatever its status.
    [[nodiscard]] Json post(const std::string& path, const Json& body) const {
        return Json::parse(run_command("curl -sS --max-time 5 -H 'content-type: application/json' --data-binary " +
                                       shell_word(body.dump()) + " " + shell_word(origin_ + path)),
                           nullptr, false);
    }

    // PUTs a JSON body to the admin API; answers the JSON answer whatever its status.
    [[nodiscard]] Json put(const std::string& path, const Json& body) const {
        return Json::parse(
            run_command("curl -sS --max-time 5 -X PUT -H 'content-type: application/json' --data-binary " +
                        shell_word(body.dump()) + " " + shell_word(origin_ + path)),
            nullptr, false);
    }

private:
    StandIn() = default;
    std::string origin_;
    std::filesystem::path data_;
    std::unique_ptr<ChildProcess> process_;
};

}  // namespace tenvo::desktop_test
