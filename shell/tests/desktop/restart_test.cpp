// Restart and the environment the shell hands its web processes.
#include <gtest/gtest.h>

#include <signal.h>

#include <algorithm>
#include <map>
#include <set>
#include <string>

#include "webdriver.hpp"

namespace tenvo::desktop_test {
namespace {

using std::chrono::seconds;

// Only direct children of the shell are checked; the prefix is one letter short of
// WebKitWebProcess, so it matches a name cut to fifteen characters as well as the full one.
std::set<pid_t> web_processes_of(pid_t shell) {
    std::set<pid_t> found;
    for (const pid_t child : children_of(shell)) {
        if (process_name(child).starts_with("WebKitWebProces")) found.insert(child);
    }
    return found;
}

// A driver attached to the shell already listening for automation at `target`.
std::unique_ptr<WebDriver> attach(const std::map<std::string, std::string>& environment, const std::string& target) {
    // Gives null rather than an error when no bridge answers within 30 seconds, so callers can
    // simply assert on the pointer.
    auto driver = WebDriver::attach(environment, target, kBridgeReady, seconds(30));
    return driver ? std::move(driver).value() : nullptr;
}

// The shell started with automation listening at a port of its own, in a scratch home.
struct AutomatedShell {
    ScratchHome home;
    // Members are set up in declaration order: home and target exist before the environment lambda
    // reads them, and the shell is spawned last with that finished environment.
    std::string target = "127.0.0.1:" + std::to_string(free_port());
    std::map<std::string, std::string> environment = environment_with([this] {
        auto variables = home.variables();
        variables["WEBKIT_INSPECTOR_SERVER"] = target;
        return variables;
    }());
    Result<std::unique_ptr<ChildProcess>> shell = ChildProcess::spawn({TENVO_EXECUTABLE}, environment);
};

// Whether the shell runs web processes again, none of them one of `old`.
bool web_processes_replaced(pid_t shell, const std::set<pid_t>& old) {
    // Waits up to 30 seconds; an empty set keeps waiting, so a moment with no web process at all
    // never counts as replaced.
    return wait_until(
        [&] {
            const auto now = web_processes_of(shell);
            return !now.empty() && std::none_of(now.begin(), now.end(), [&](pid_t p) { return old.contains(p); });
        },
        seconds(30));
}

TEST(Restart, BringsTheClientBackInAFreshProcessImage) {
    AutomatedShell launched;
    auto& shell = launched.shell;
    const auto& environment = launched.environment;
    const auto& target = launched.target;
    ASSERT_TRUE(shell.ok()) << shell.error();
    const pid_t pid = shell.value()->pid();

    auto before = attach(environment, target);
    ASSERT_TRUE(before);
    // Local storage should outlive the restart while the window global should not, which tells a
    // fresh page in a new process from the old page kept alive.
    const auto marked =
        before->execute("localStorage.setItem('tenvo_test_marker', 'kept'); window.__beforeRestart = 1; return true;");
    ASSERT_TRUE(marked.ok());
    const auto old_web = web_processes_of(pid);
    ASSERT_FALSE(old_web.empty());
    // The page loses its process while the answer is under way, so the call may not return.
    (void)before->execute_async(
        "const done = arguments[0]; window.__SHELL_BRIDGE__.invoke('plugin:process|restart').then(done, done);"
        "setTimeout(done, 2000);");
    // The old driver is dropped so the next attach opens a new session on the restarted client.
    before.reset();

    EXPECT_TRUE(web_processes_replaced(pid, old_web)) << "no fresh web process";
    // The shell's own pid is unchanged: only its web processes are replaced.
    ASSERT_FALSE(shell.value()->exited()) << "the shell ended instead of restarting";

    auto after = attach(environment, target);
    ASSERT_TRUE(after) << "the restarted shell did not come back";
    const auto state = after->execute(
        "return [location.href, localStorage.getItem('tenvo_test_marker'), typeof window.__beforeRestart]");
    ASSERT_TRUE(state.ok()) << state.error();
    EXPECT_EQ(state.value(), Json::array({"tenvo://localhost/index.html", "kept", "undefined"}));
}

TEST(Recovery, AWebProcessThatDiesIsReplacedAndTheClientReloads) {
    AutomatedShell launched;
    auto& shell = launched.shell;
    const auto& environment = launched.environment;
    const auto& target = launched.target;
    ASSERT_TRUE(shell.ok()) << shell.error();
    const pid_t pid = shell.value()->pid();
    auto before = attach(environment, target);
    ASSERT_TRUE(before);
    // This first attach only proves the client was loaded; the session is dropped before its web
    // processes are killed.
    before.reset();
    const auto old_web = web_processes_of(pid);
    ASSERT_FALSE(old_web.empty());
    // SIGKILL gives the web processes no chance to shut down cleanly.
    for (const pid_t web : old_web) kill(web, SIGKILL);
    EXPECT_TRUE(web_processes_replaced(pid, old_web));
    ASSERT_FALSE(shell.value()->exited());
    auto after = attach(environment, target);
    ASSERT_TRUE(after) << "the client did not come back";
    const auto where = after->execute("return location.href");
    ASSERT_TRUE(where.ok());
    EXPECT_EQ(where.value(), "tenvo://localhost/index.html");
}

TEST(Exit, ClosingTheWindowOrTerminatingEndsWithStatusZero) {
    AutomatedShell launched;
    auto& shell = launched.shell;
    const auto& environment = launched.environment;
    const auto& target = launched.target;
    ASSERT_TRUE(shell.ok()) << shell.error();
    auto driver = attach(environment, target);
    ASSERT_TRUE(driver);
    (void)driver->session_command("DELETE", "/window");
    EXPECT_TRUE(wait_until([&] { return shell.value()->exited(); }, seconds(15)));
    EXPECT_EQ(shell.value()->exit_status(), 0);

    // The second shell gets the same environment and so the same automation port, which the first
    // shell's exit has freed.
    auto second = ChildProcess::spawn({TENVO_EXECUTABLE}, environment);
    ASSERT_TRUE(second.ok());
    // Attaching first ensures SIGTERM reaches a shell that is fully up.
    ASSERT_TRUE(attach(environment, target));
    kill(second.value()->pid(), SIGTERM);
    EXPECT_TRUE(wait_until([&] { return second.value()->exited(); }, seconds(15)));
    EXPECT_EQ(second.value()->exit_status(), 0);
}

TEST(Exit, NoDisplayIsAFatalStartUpError) {
    // Starts with neither DISPLAY nor WAYLAND_DISPLAY given a value.
    auto shell = ChildProcess::spawn({TENVO_EXECUTABLE},
                                     environment_with({{"DISPLAY", std::nullopt}, {"WAYLAND_DISPLAY", std::nullopt}}));
    ASSERT_TRUE(shell.ok());
    EXPECT_TRUE(wait_until([&] { return shell.value()->exited(); }, seconds(15)));
    EXPECT_EQ(shell.value()->exit_status(), 101);
}

TEST(Environment, DmabufRendererVariableReachesTheWebProcess) {
    struct Case {
        std::optional<std::string> given;
        std::string seen;
    };
    // Unset becomes "1" in the web process, while "0" and the empty string are passed through
    // unchanged.
    const std::vector<Case> cases{{std::nullopt, "1"}, {"0", "0"}, {"", ""}};
    const ScratchHome home;
    for (const auto& c : cases) {
        auto variables = home.variables();
        variables.erase("TENVO_AUTOMATION");
        // An empty optional here leaves the variable out of the shell's environment.
        variables["WEBKIT_DISABLE_DMABUF_RENDERER"] = c.given;
        auto shell = ChildProcess::spawn({TENVO_EXECUTABLE}, environment_with(variables));
        ASSERT_TRUE(shell.ok()) << shell.error();
        std::optional<std::map<std::string, std::string>> web_environment;
        // Retries for up to 30 seconds until some web process's environment can be read; the first
        // readable one wins.
        ASSERT_TRUE(wait_until(
            [&] {
                for (const pid_t web : web_processes_of(shell.value()->pid())) {
                    web_environment = environment_of(web);
                    if (web_environment) return true;
                }
                return false;
            },
            seconds(30)));
        const auto found = web_environment->find("WEBKIT_DISABLE_DMABUF_RENDERER");
        // The message names the case, writing unset for a missing value.
        ASSERT_NE(found, web_environment->end()) << (c.given ? *c.given : "unset");
        EXPECT_EQ(found->second, c.seen) << (c.given ? *c.given : "unset");
    }
}

}  // namespace
}  // namespace tenvo::desktop_test
