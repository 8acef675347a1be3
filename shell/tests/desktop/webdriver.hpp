#pragma once
// Drives the real executable through WebKitWebDriver (W3C WebDriver), the way a user would.
#include <libsoup/soup.h>
#include <sys/types.h>
#include <nlohmann/json.hpp>

#include <chrono>
#include <filesystem>
#include <map>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "../support/test_error.hpp"
#include "util/gobject_ptr.hpp"
#include "util/result.hpp"

namespace tenvo::desktop_test {

using Json = nlohmann::json;

// A child process, ended with SIGTERM (then SIGKILL) when dropped.
class ChildProcess {
public:
    static Result<std::unique_ptr<ChildProcess>> spawn(const std::vector<std::string>& argv,
                                                       const std::map<std::string, std::string>& environment);
    ChildProcess(const ChildProcess&) = delete;
    ChildProcess& operator=(const ChildProcess&) = delete;
    ~ChildProcess();

    [[nodiscard]] pid_t pid() const { return pid_; }
    bool exited();
    // The exit status once exited() holds; -1 when it ended by a signal.
    [[nodiscard]] int exit_status() const { return exit_status_; }

private:
    explicit ChildProcess(pid_t pid) : pid_(pid) {}
    pid_t pid_;
    bool exited_ = false;
    int exit_status_ = -1;
};

// The current environment with `overrides` applied; an empty optional removes a variable.
std::map<std::string, std::string> environment_with(const std::map<std::string, std::optional<std::string>>& overrides);

int free_port();

// The pids of the processes whose parent is `parent`.
std::vector<pid_t> children_of(pid_t parent);
std::string process_name(pid_t pid);
// The environment of a running process, or nothing when it cannot be read.
std::optional<std::map<std::string, std::string>> environment_of(pid_t pid);

// A scratch home for one test: XDG folders, and a stand-in desktop handler for http, https,
// mailto and tel that appends each address it is given to a file.
class ScratchHome {
public:
    ScratchHome();
    ScratchHome(const ScratchHome&) = delete;
    ScratchHome& operator=(const ScratchHome&) = delete;
    ~ScratchHome();

    [[nodiscard]] std::map<std::string, std::optional<std::string>> variables() const;
    // The addresses the stand-in handler was given so far.
    [[nodiscard]] std::vector<std::string> opened() const;
    [[nodiscard]] const std::filesystem::path& root() const { return root_; }

private:
    std::filesystem::path root_;
};

class WebDriver {
public:
    // Starts WebKitWebDriver with `environment`; with `target` ("host:port") it attaches to an
    // application already listening there instead of starting one.
    static Result<std::unique_ptr<WebDriver>> start(const std::map<std::string, std::string>& environment,
                                                    const std::optional<std::string>& target = std::nullopt);

    // A driver with a session on the shell already listening for automation at `target`, once
    // `ready_script` answers true in its page; each of the two waits lasts at most `timeout`.
    static Result<std::unique_ptr<WebDriver>> attach(const std::map<std::string, std::string>& environment,
                                                     const std::string& target, const std::string& ready_script,
                                                     std::chrono::milliseconds timeout);

    // A session on the shell: started with `binary` unless the driver was given a target.
    Result<std::string> new_session(const std::optional<std::string>& binary);
    Result<Json> command(const char* method, const std::string& path, const Json& body = nullptr);
    // Runs `script` in the page; `execute_async` passes a completion callback as the last
    // argument and waits for it.
    Result<Json> execute(const std::string& script, const Json& args = Json::array());
    Result<Json> execute_async(const std::string& script, const Json& args = Json::array());
    // invoke() through the page's bridge: {"ok": answer} or {"error": message}.
    Result<Json> invoke(const std::string& cmd, const Json& args = Json::object());

    [[nodiscard]] pid_t pid() const { return process_->pid(); }
    [[nodiscard]] const std::string& session() const { return session_; }
    // A command on the current session: `path` follows /session/<id>.
    Result<Json> session_command(const char* method, const std::string& path, const Json& body = nullptr) {
        return command(method, "/session/" + session_ + path, body);
    }

private:
    WebDriver(std::unique_ptr<ChildProcess> process, int port);

    std::unique_ptr<ChildProcess> process_;
    int port_;
    GObjectPtr<SoupSession> http_;
    std::string session_;
};

// The page has loaded and has the shell's bridge.
inline constexpr const char* kBridgeReady = "return document.readyState === 'complete' && !!window.__SHELL_BRIDGE__";

// Polls `condition` every 100 ms until it holds or `timeout` passes.
bool wait_until(const std::function<bool()>& condition, std::chrono::milliseconds timeout);

}  // namespace tenvo::desktop_test
