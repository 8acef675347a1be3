/*
 * Test-side helpers for driving the shell as a user would: child processes started with an
 * explicit environment, that environment built from the test's own, loopback port and /proc
 * probes, a scratch home, a polling wait, and a small W3C WebDriver client over libsoup.
 * WebDriver::start spawns WebKitWebDriver on a free port and polls /status until it answers.
 * new_session stores the session id that execute, execute_async and invoke put in every later
 * path, so it must succeed before any of them. Every request goes through command, which sends
 * JSON and unwraps the reply's "value" member. ChildProcess reaps its own child, because the spawn
 * leaves reaping to it.
 */
#include "webdriver.hpp"

#include "../support/process_tree.hpp"

#include <arpa/inet.h>
#include <netinet/in.h>
#include <signal.h>
#include <sys/socket.h>
#include <sys/wait.h>
#include <unistd.h>

#include <fstream>
#include <sstream>
#include <thread>

// The test process's own environment, which environment_with copies as its starting point.
extern char** environ;  // NOLINT(readability-redundant-declaration)

namespace tenvo::desktop_test {

// The child gets only `environment`, nothing inherited, so callers pass the full set from
// environment_with. No search-path flag is given, so argv[0] must name the executable by path.
// DO_NOT_REAP_CHILD leaves the exited child for waitpid in exited() to collect.
Result<std::unique_ptr<ChildProcess>> ChildProcess::spawn(const std::vector<std::string>& argv,
                                                          const std::map<std::string, std::string>& environment) {
    // env_text owns the "name=value" strings for as long as envp points into them, which covers
    // the g_spawn_async call.
    std::vector<std::string> env_text;
    for (const auto& [name, value] : environment) env_text.push_back(name + "=" + value);
    std::vector<char*> args;
    for (const auto& a : argv) args.push_back(const_cast<char*>(a.c_str()));  // NOLINT
    args.push_back(nullptr);
    std::vector<char*> envp;
    for (const auto& e : env_text) envp.push_back(const_cast<char*>(e.c_str()));  // NOLINT
    envp.push_back(nullptr);
    GPid pid = 0;
    GError* raw = nullptr;
    if (g_spawn_async(nullptr, args.data(), envp.data(), static_cast<GSpawnFlags>(G_SPAWN_DO_NOT_REAP_CHILD), nullptr,
                      nullptr, &pid, &raw) == FALSE) {
        const GErrorPtr error(raw);
        return Error{TestErrc::kFailed,
                     std::string("cannot start ") + argv.front() + ": " + (error ? error->message : "")};
    }
    // The constructor is private, so make_unique cannot reach it.
    return std::unique_ptr<ChildProcess>(new ChildProcess(pid));
}

// Non-blocking poll. Once waitpid has collected the child, exited_ stays true and waitpid is not
// called again for that pid. A child ended by a signal records -1.
bool ChildProcess::exited() {
    int status = 0;
    if (!exited_ && waitpid(pid_, &status, WNOHANG) == pid_) {
        exited_ = true;
        exit_status_ = WIFEXITED(status) ? WEXITSTATUS(status) : -1;
    }
    return exited_;
}

// Ends a child that is still running: SIGTERM first, then up to 5 s of polling. If it is still
// running after that, SIGKILL and a blocking waitpid, so no unreaped child is left behind.
ChildProcess::~ChildProcess() {
    if (exited()) return;
    kill(pid_, SIGTERM);
    if (!wait_until([this] { return exited(); }, std::chrono::seconds(5))) {
        kill(pid_, SIGKILL);
        int status = 0;
        waitpid(pid_, &status, 0);
    }
}

// Splits each entry at its first '=', so a value that contains '=' keeps it, and entries without
// '=' are dropped. Overrides apply afterwards: {"HOME", "/tmp/h"} replaces HOME, and {"DISPLAY",
// nullopt} removes DISPLAY.
std::map<std::string, std::string> environment_with(
    const std::map<std::string, std::optional<std::string>>& overrides) {
    std::map<std::string, std::string> environment;
    for (char** e = environ; *e != nullptr; ++e) {  // NOLINT
        const std::string entry(*e);
        const auto equals = entry.find('=');
        if (equals != std::string::npos) environment[entry.substr(0, equals)] = entry.substr(equals + 1);
    }
    for (const auto& [name, value] : overrides) {
        if (value) {
            environment[name] = *value;
        } else {
            environment.erase(name);
        }
    }
    return environment;
}

// Binding port 0 on loopback makes the kernel choose an unused port. getsockname reads that port
// back before the socket is closed.
int free_port() {
    const int fd = socket(AF_INET, SOCK_STREAM, 0);
    sockaddr_in address{};
    address.sin_family = AF_INET;
    address.sin_addr.s_addr = htonl(INADDR_LOOPBACK);
    address.sin_port = 0;
    socklen_t length = sizeof(address);
    bind(fd, reinterpret_cast<sockaddr*>(&address), sizeof(address));  // NOLINT
    getsockname(fd, reinterpret_cast<sockaddr*>(&address), &length);   // NOLINT
    close(fd);
    return ntohs(address.sin_port);
}

std::vector<pid_t> children_of(pid_t parent) {
    return testing_support::children_of(parent);
}

// The kernel keeps at most 15 characters in comm, which is why callers match prefixes such as
// "WebKitWebProces". Returns an empty name when the process is gone.
std::string process_name(pid_t pid) {
    std::ifstream comm("/proc/" + std::to_string(pid) + "/comm");
    std::string name;
    std::getline(comm, name);
    return name;
}

// /proc/<pid>/environ holds NUL-separated "name=value" entries. Entries without '=' are skipped.
std::optional<std::map<std::string, std::string>> environment_of(pid_t pid) {
    std::ifstream file("/proc/" + std::to_string(pid) + "/environ", std::ios::binary);
    if (!file) return std::nullopt;
    std::map<std::string, std::string> environment;
    std::string entry;
    while (std::getline(file, entry, '\0')) {
        const auto equals = entry.find('=');
        if (equals != std::string::npos) environment[entry.substr(0, equals)] = entry.substr(equals + 1);
    }
    return environment;
}

ScratchHome::ScratchHome() {
    char pattern[] = "/tmp/tenvo-desktop-XXXXXX";  // NOLINT
    root_ = mkdtemp(pattern);
    for (const auto* dir : {"data/applications", "config", "cache", "downloads", "runtime"}) {
        std::filesystem::create_directories(root_ / dir);
    }
    std::filesystem::permissions(root_ / "runtime", std::filesystem::perms::owner_all);
    const auto handler = root_ / "record-opened.sh";
    // printf with '%s\n' writes each address on a line of its own, which is how opened() reads it
    // back.
    std::ofstream(handler) << "#!/bin/sh\nprintf '%s\\n' \"$1\" >> '" << (root_ / "opened.txt").string() << "'\n";
    std::filesystem::permissions(handler, std::filesystem::perms::owner_all);
    std::ofstream(root_ / "data/applications/tenvo-test-handler.desktop")
        << "[Desktop Entry]\nType=Application\nName=Stand-in handler\nExec=" << handler.string()
        << " %u\nMimeType=x-scheme-handler/http;x-scheme-handler/https;x-scheme-handler/mailto;"
           "x-scheme-handler/tel;\nNoDisplay=true\n";
    std::ofstream mimeapps(root_ / "config/mimeapps.list");
    mimeapps << "[Default Applications]\n";
    for (const auto* scheme : {"http", "https", "mailto", "tel"}) {
        mimeapps << "x-scheme-handler/" << scheme << "=tenvo-test-handler.desktop\n";
    }
    std::ofstream(root_ / "config/user-dirs.dirs") << "XDG_DOWNLOAD_DIR=\"" << (root_ / "downloads").string() << "\"\n";
}

// The error_code overload keeps the destructor from throwing when removal fails.
ScratchHome::~ScratchHome() {
    std::error_code ignored;
    std::filesystem::remove_all(root_, ignored);
}

// HOME and the XDG folders all point inside root_, and TENVO_AUTOMATION is set to "1". The
// optional-valued map is the override form that environment_with takes.
std::map<std::string, std::optional<std::string>> ScratchHome::variables() const {
    return {
        {"HOME", root_.string()},
        {"XDG_DATA_HOME", (root_ / "data").string()},
        {"XDG_CONFIG_HOME", (root_ / "config").string()},
        {"XDG_CACHE_HOME", (root_ / "cache").string()},
        {"XDG_RUNTIME_DIR", (root_ / "runtime").string()},
        {"TENVO_AUTOMATION", "1"},
    };
}

// Returns an empty list until the handler has written opened.txt.
std::vector<std::string> ScratchHome::opened() const {
    std::vector<std::string> lines;
    std::ifstream file(root_ / "opened.txt");
    for (std::string line; std::getline(file, line);) lines.push_back(line);
    return lines;
}

// The condition is checked once more after the deadline, so a state reached during the last 100 ms
// sleep still counts. With a zero timeout the condition runs exactly once.
bool wait_until(const std::function<bool()>& condition, std::chrono::milliseconds timeout) {
    const auto deadline = std::chrono::steady_clock::now() + timeout;
    while (std::chrono::steady_clock::now() < deadline) {
        if (condition()) return true;
        std::this_thread::sleep_for(std::chrono::milliseconds(100));
    }
    return condition();
}

// HTTP requests to the driver give up after 60 s.
WebDriver::WebDriver(std::unique_ptr<ChildProcess> process, int port)
    : process_(std::move(process)), port_(port), http_(adopt(soup_session_new())) {
    soup_session_set_timeout(http_.get(), 60);
}

// The first wait retries start and new_session together until both succeed. Each failed attempt's
// driver is destroyed, and with it the WebKitWebDriver process it owns. The second wait polls
// `ready_script` until it returns exactly true, so the whole call can take up to twice `timeout`.
Result<std::unique_ptr<WebDriver>> WebDriver::attach(const std::map<std::string, std::string>& environment,
                                                     const std::string& target, const std::string& ready_script,
                                                     std::chrono::milliseconds timeout) {
    std::unique_ptr<WebDriver> driver;
    wait_until(
        [&] {
            auto started = start(environment, target);
            if (!started || !started.value()->new_session(std::nullopt)) return false;
            driver = std::move(started).value();
            return true;
        },
        timeout);
    if (!driver) return Error{TestErrc::kFailed, "no automation session on the shell at " + target};
    const bool ready = wait_until(
        [&] {
            const auto state = driver->execute(ready_script);
            return state.ok() && state.value() == true;
        },
        timeout);
    if (!ready) return Error{TestErrc::kFailed, "the page at " + target + " never became ready"};
    return driver;
}

// With `target`, WebKitWebDriver attaches to an application already listening there instead of
// launching a browser. The driver counts as started once GET /status succeeds, within 10 s.
Result<std::unique_ptr<WebDriver>> WebDriver::start(const std::map<std::string, std::string>& environment,
                                                    const std::optional<std::string>& target) {
    const int port = free_port();
    std::vector<std::string> argv{"/usr/bin/WebKitWebDriver", "--port=" + std::to_string(port)};
    if (target) argv.push_back("--target=" + *target);
    auto process = ChildProcess::spawn(argv, environment);
    if (!process) return Error{process.error()};
    std::unique_ptr<WebDriver> driver(new WebDriver(std::move(process).value(), port));
    const bool ready = wait_until([&] { return driver->command("GET", "/status").ok(); }, std::chrono::seconds(10));
    if (!ready) return Error{TestErrc::kFailed, "WebKitWebDriver did not start"};
    return driver;
}

// A null body sends no request body. A reply that is not a JSON object is an error, and so is any
// status other than 200, which reports the reply's "value". Otherwise the reply's "value" member
// is the result.
Result<Json> WebDriver::command(const char* method, const std::string& path, const Json& body) {
    const std::string url = "http://127.0.0.1:" + std::to_string(port_) + path;
    const auto message = adopt(soup_message_new(method, url.c_str()));
    if (!message) return Error{TestErrc::kFailed, "bad URL " + url};
    if (!body.is_null()) {
        const std::string text = body.dump();
        const GBytesPtr bytes(g_bytes_new(text.data(), text.size()));
        soup_message_set_request_body_from_bytes(message.get(), "application/json", bytes.get());
    }
    GError* raw = nullptr;
    const GBytesPtr reply(soup_session_send_and_read(http_.get(), message.get(), nullptr, &raw));
    if (!reply) {
        const GErrorPtr error(raw);
        return Error{TestErrc::kFailed, std::string("WebDriver request failed: ") + (error ? error->message : "")};
    }
    gsize size = 0;
    const auto* data = static_cast<const char*>(g_bytes_get_data(reply.get(), &size));
    // With allow_exceptions false, bad JSON comes back as a discarded value instead of throwing.
    // An empty reply can give null data, so "" stands in for the pointer.
    Json answer = Json::parse(std::string_view(data != nullptr ? data : "", size), nullptr, false);
    if (answer.is_discarded() || !answer.is_object()) return Error{TestErrc::kFailed, "WebDriver answered no JSON"};
    if (soup_message_get_status(message.get()) != 200) {
        return Error{TestErrc::kFailed, "WebDriver error: " + answer["value"].dump()};
    }
    return answer["value"];
}

// With no binary the capabilities object stays empty, which is the case when the driver attaches
// to a target. A reply without "sessionId" is an error.
Result<std::string> WebDriver::new_session(const std::optional<std::string>& binary) {
    Json capabilities = Json::object();
    if (binary) {
        capabilities["alwaysMatch"]["webkitgtk:browserOptions"] = {{"binary", *binary}, {"args", Json::array()}};
    }
    auto answer = command("POST", "/session", {{"capabilities", capabilities}});
    if (!answer) return Error{answer.error()};
    session_ = answer.value().value("sessionId", "");
    if (session_.empty()) return Error{TestErrc::kFailed, "no session id"};
    return session_;
}

Result<Json> WebDriver::execute(const std::string& script, const Json& args) {
    return command("POST", "/session/" + session_ + "/execute/sync", {{"script", script}, {"args", args}});
}

Result<Json> WebDriver::execute_async(const std::string& script, const Json& args) {
    return command("POST", "/session/" + session_ + "/execute/async", {{"script", script}, {"args", args}});
}

// The command and its arguments arrive as arguments[0] and [1], and the completion callback comes
// last. An undefined answer becomes null because JSON cannot carry undefined. A rejection reports
// its message, and isError says whether it was an Error.
Result<Json> WebDriver::invoke(const std::string& cmd, const Json& args) {
    return execute_async(
        "const done = arguments[arguments.length - 1];"
        "window.__SHELL_BRIDGE__.invoke(arguments[0], arguments[1]).then("
        "  (answer) => done({ ok: answer === undefined ? null : answer }),"
        "  (failure) => done({ error: String(failure && failure.message), isError: failure instanceof Error }));",
        Json::array({cmd, args}));
}

}  // namespace tenvo::desktop_test
