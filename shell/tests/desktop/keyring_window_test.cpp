// The keyring commands from the page in the real window, against a Secret Service of the test's
// own and against a session bus without one.
#include <gtest/gtest.h>

#include <chrono>
#include <filesystem>
#include <fstream>
#include <iterator>
#include <memory>
#include <string>

#include "build_config.hpp"
#include "support/test_keyring.hpp"
#include "webdriver.hpp"

namespace tenvo::desktop_test {
namespace {

using std::chrono::seconds;
using testing_support::TestBus;
using testing_support::TestKeyring;

constexpr const char* kFallbackLine =
    "[keyring] no Secret Service on the session bus; refresh tokens fall back to local storage";

// The shell on a session bus of the test's own (with a keyring daemon when asked for), started
// for automation in a scratch home, its stderr kept in a file. Ends before its bus does.
class KeyringShell {
public:
    static Result<std::unique_ptr<KeyringShell>> start(bool with_keyring) {
        std::unique_ptr<KeyringShell> launched(new KeyringShell());
        auto bus = TestBus::start();
        if (!bus) return Error{bus.error()};
        launched->bus_ = std::move(bus).value();
        if (with_keyring) {
            auto keyring = TestKeyring::start(*launched->bus_);
            if (!keyring) return Error{keyring.error()};
            launched->keyring_ = std::move(keyring).value();
        }
        auto variables = launched->home_.variables();
        variables["WEBKIT_INSPECTOR_SERVER"] = launched->target_;
        variables["DBUS_SESSION_BUS_ADDRESS"] = launched->bus_->address();
        launched->environment_ = environment_with(variables);
        auto shell = ChildProcess::spawn(
            {"/bin/sh", "-c", "exec \"$0\" 2>\"$1\"", TENVO_EXECUTABLE, launched->log_path().string()},
            launched->environment_);
        if (!shell) return Error{shell.error()};
        launched->shell_ = std::move(shell).value();
        return launched;
    }

    // A driver on the window once the page has its bridge.
    Result<std::unique_ptr<WebDriver>> attach() const {
        std::unique_ptr<WebDriver> driver;
        wait_until(
            [&] {
                auto started = WebDriver::start(environment_, target_);
                if (!started || !started.value()->new_session(std::nullopt)) return false;
                driver = std::move(started).value();
                return true;
            },
            seconds(30));
        if (!driver) return Error{"no automation session on the shell"};
        const bool ready = wait_until(
            [&] {
                const auto state =
                    driver->execute("return document.readyState === 'complete' && !!window.__SHELL_BRIDGE__");
                return state.ok() && state.value() == true;
            },
            seconds(30));
        if (!ready) return Error{"the page never got its bridge"};
        return driver;
    }

    [[nodiscard]] const TestKeyring& keyring() const { return *keyring_; }
    [[nodiscard]] std::filesystem::path log_path() const { return home_.root() / "shell.log"; }
    [[nodiscard]] std::string log() const {
        std::ifstream file(log_path());
        return {std::istreambuf_iterator<char>(file), std::istreambuf_iterator<char>()};
    }

private:
    KeyringShell() = default;
    std::unique_ptr<TestBus> bus_;
    std::unique_ptr<TestKeyring> keyring_;
    ScratchHome home_;
    std::string target_ = "127.0.0.1:" + std::to_string(free_port());
    std::map<std::string, std::string> environment_;
    // Declared last, so it ends first.
    std::unique_ptr<ChildProcess> shell_;
};

std::size_t occurrences(const std::string& text, const std::string& part) {
    std::size_t count = 0;
    for (auto at = text.find(part); at != std::string::npos; at = text.find(part, at + part.size())) ++count;
    return count;
}

TEST(KeyringInShell, ThePageStoresASecretThatOtherProgramsFindUnderTheShellsAttributes) {
    auto launched = KeyringShell::start(true);
    ASSERT_TRUE(launched.ok()) << launched.error();
    const auto& shell = *launched.value();
    auto driver = shell.attach();
    ASSERT_TRUE(driver.ok()) << driver.error();
    auto& page = *driver.value();

    EXPECT_EQ(page.invoke("plugin:keyring|status").value(), (Json{{"ok", {{"available", true}}}}));
    const std::string token = "rt.desktop-window-token";
    EXPECT_EQ(page.invoke("plugin:keyring|set", {{"key", "tenvo_refresh_token"}, {"value", token}}).value(),
              (Json{{"ok", true}}));
    const auto attributes =
        testing_support::shell_item_attributes("tenvo_refresh_token", std::string(build_config::kApiOrigin));
    const auto found = shell.keyring().lookup(attributes);
    ASSERT_TRUE(found.ok()) << found.error();
    EXPECT_EQ(found.value(), token);
    EXPECT_EQ(page.invoke("plugin:keyring|get", {{"key", "tenvo_refresh_token"}}).value(), (Json{{"ok", token}}));
    EXPECT_EQ(page.invoke("plugin:keyring|delete", {{"key", "tenvo_refresh_token"}}).value(), (Json{{"ok", true}}));
    const auto gone = shell.keyring().lookup(attributes);
    ASSERT_TRUE(gone.ok()) << gone.error();
    EXPECT_FALSE(gone.value());
    EXPECT_EQ(shell.log().find(token), std::string::npos);
}

TEST(KeyringInShell, WithoutASecretServiceThePageLearnsSoAndTheShellLogsTheFallbackOnce) {
    auto launched = KeyringShell::start(false);
    ASSERT_TRUE(launched.ok()) << launched.error();
    const auto& shell = *launched.value();
    auto driver = shell.attach();
    ASSERT_TRUE(driver.ok()) << driver.error();
    auto& page = *driver.value();

    EXPECT_EQ(page.invoke("plugin:keyring|status").value(), (Json{{"ok", {{"available", false}}}}));
    const auto stored = page.invoke("plugin:keyring|set", {{"key", "tenvo_refresh_token"}, {"value", "rt.secret"}});
    ASSERT_TRUE(stored.ok()) << stored.error();
    EXPECT_EQ(stored.value().value("error", ""), "KEYRING_UNAVAILABLE");
    EXPECT_EQ(page.invoke("plugin:keyring|get", {{"key", "tenvo_refresh_token"}}).value().value("error", ""),
              "KEYRING_UNAVAILABLE");
    ASSERT_TRUE(wait_until([&] { return shell.log().find(kFallbackLine) != std::string::npos; }, seconds(10)))
        << shell.log();
    EXPECT_EQ(occurrences(shell.log(), kFallbackLine), 1U) << shell.log();
    EXPECT_EQ(shell.log().find("rt.secret"), std::string::npos);
}

}  // namespace
}  // namespace tenvo::desktop_test
