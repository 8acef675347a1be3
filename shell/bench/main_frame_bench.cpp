// Prints the time from process start to the client's main frame taking input, with a prepared
// profile (a language chosen and a signed-in driver's cached session, no server to answer), as
// `name: value` lines, against the bare-window floor:
//   start_to_main_frame_ms        median over 5 starts of the shell
//   bare_start_ms                 median time from process start to a bare window's first script
//   start_to_main_frame_vs_bare   the two over each other
//   main_frame_after_splash_ms    median time from the splash's end to the main frame
// The profile is prepared once through WebDriver, in a scratch home every start then reuses.
// Needs a display (make bench provides a virtual one). Nothing here fails on a figure.
#include <chrono>
#include <cstdio>
#include <map>
#include <optional>
#include <string>
#include <thread>
#include <vector>

#include "../tests/desktop/webdriver.hpp"
#include "probed_start.hpp"

namespace {

using tenvo::bench::median;
using tenvo::desktop_test::Json;
using tenvo::desktop_test::ScratchHome;
using tenvo::desktop_test::WebDriver;
constexpr int kRounds = 5;

// What a returning driver's profile holds: the language, and the session the client shows the
// main frame from before the server has answered.
constexpr const char* kPrepare = R"JS(
localStorage.setItem('tenvo_lang', 'ja');
localStorage.setItem('tenvo_lang_selected', 'true');
localStorage.setItem('tenvo_jwt_token', 'bench-access-token');
const user = JSON.stringify({ id: 'bench-driver', email: 'driver@demo.tenvo.example', role: 'driver', fullName: 'Bench Driver' });
localStorage.setItem('tenvo_auth_user', user);
localStorage.setItem('tenvo_user_session', user);
return localStorage.getItem('tenvo_lang') === 'ja';
)JS";

std::map<std::string, std::string> environment_of_home(const ScratchHome& home) {
    std::map<std::string, std::string> environment;
    for (char** entry = environ; entry != nullptr && *entry != nullptr; ++entry) {
        const std::string text(*entry);
        const auto equals = text.find('=');
        if (equals != std::string::npos) environment[text.substr(0, equals)] = text.substr(equals + 1);
    }
    for (const auto& [name, value] : home.variables()) {
        if (value)
            environment[name] = *value;
        else
            environment.erase(name);
    }
    return environment;
}

// Runs `script` in the shell's page in `home` once the page has loaded; answers its result.
std::optional<Json> in_page(const ScratchHome& home, const std::string& script) {
    auto started = WebDriver::start(environment_of_home(home));
    if (!started.ok()) return std::nullopt;
    auto driver = std::move(started).value();
    if (!driver->new_session(std::string(TENVO_SHELL_EXECUTABLE)).ok()) return std::nullopt;
    const bool loaded = tenvo::desktop_test::wait_until(
        [&] {
            const auto ready = driver->execute("return document.readyState === 'complete' && !!window.localStorage;");
            return ready.ok() && ready.value() == true;
        },
        std::chrono::seconds(30));
    const auto answer =
        loaded ? driver->execute(script) : tenvo::Result<Json>(tenvo::Error{tenvo::TestErrc::kFailed, "no page"});
    (void)driver->session_command("DELETE", "");
    // Local storage reaches the disk shortly after a change and at exit.
    std::this_thread::sleep_for(std::chrono::seconds(2));
    if (!answer.ok()) return std::nullopt;
    return answer.value();
}

bool prepare(const ScratchHome& home) {
    const auto stored = in_page(home, kPrepare);
    if (!stored || *stored != true) return false;
    // A second start must find the profile and reach the main frame.
    const auto found = in_page(home,
                               "return new Promise((done) => { const t0 = Date.now(); const check = () =>"
                               " document.documentElement.dataset.tenvoFrame === 'ready' ? done(true)"
                               " : Date.now() - t0 > 15000 ? done(localStorage.getItem('tenvo_lang') + ' ' +"
                               " document.querySelector('#root')?.textContent?.slice(0, 80)) : setTimeout(check, 100);"
                               " check(); });");
    if (!found || *found != true) {
        std::fprintf(stderr, "main frame bench: a second start found %s\n", found ? found->dump().c_str() : "no page");
        return false;
    }
    return true;
}

// Seconds from process start to each of `markers` on the probe's output (all of them, or none).
std::optional<std::vector<double>> measure(const std::string& binary,
                                           const std::map<std::string, std::string>& environment,
                                           const std::vector<std::string>& markers) {
    auto process = tenvo::bench::ProbedStart::launch(binary, environment);
    if (!process) return std::nullopt;
    auto seconds = process->wait_for(markers, std::chrono::seconds(30));
    if (seconds.size() != markers.size()) return std::nullopt;
    return seconds;
}

}  // namespace

int main() {
    const ScratchHome home;
    if (!prepare(home)) {
        std::fprintf(stderr, "main frame bench: the profile could not be prepared\n");
        return 1;
    }
    const auto environment = environment_of_home(home);
    std::vector<double> shell;
    std::vector<double> after_splash;
    std::vector<double> bare;
    for (int round = 0; round < kRounds; ++round) {
        if (const auto s = measure(TENVO_SHELL_EXECUTABLE, environment, {"splash-done", "main-frame"})) {
            shell.push_back((*s)[1]);
            after_splash.push_back((*s)[1] - (*s)[0]);
        }
        const ScratchHome bare_home;
        if (const auto b = measure(TENVO_BARE_EXECUTABLE, environment_of_home(bare_home), {"first-script"}))
            bare.push_back((*b)[0]);
    }
    if (shell.empty() || bare.empty()) {
        std::fprintf(stderr, "main frame bench: the main frame never showed\n");
        return 1;
    }
    std::printf("start_to_main_frame_ms: %.1f\n", median(shell) * 1e3);
    std::printf("main_frame_bare_start_ms: %.1f\n", median(bare) * 1e3);
    std::printf("start_to_main_frame_vs_bare: %.3f\n", median(shell) / median(bare));
    // The splash lasts at least 1.2 s from the page's start by design; this is what follows it.
    std::printf("main_frame_after_splash_ms: %.1f\n", median(after_splash) * 1e3);
    return 0;
}
