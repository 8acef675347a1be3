#pragma once
// The shell on a session bus of the test's own, with a Secret Service of the test's own when
// asked for: what a desktop test needs that looks at what the shell keeps in the keyring.
#include <chrono>
#include <filesystem>
#include <fstream>
#include <iterator>
#include <map>
#include <memory>
#include <optional>
#include <string>

#include "support/test_keyring.hpp"
#include "webdriver.hpp"

namespace tenvo::desktop_test {

// What answers as the Secret Service on the shell's bus: gnome-keyring with an unlocked default
// collection, nothing, or a name owner that never answers.
enum class SecretService { running, absent, silent };

// The shell on a session bus of the test's own, started for automation in a scratch home, its
// stderr kept in a file. Ends before its bus does. `extra` sets or removes further variables of
// the shell's environment.
class KeyringShell {
public:
    static Result<std::unique_ptr<KeyringShell>> start(
        SecretService service, const std::map<std::string, std::optional<std::string>>& extra = {}) {
        std::unique_ptr<KeyringShell> launched(new KeyringShell());
        auto bus = testing_support::TestBus::start();
        if (!bus) return Error{bus.error()};
        launched->bus_ = std::move(bus).value();
        if (service == SecretService::running) {
            auto keyring = testing_support::TestKeyring::start(*launched->bus_);
            if (!keyring) return Error{keyring.error()};
            launched->keyring_ = std::move(keyring).value();
        } else if (service == SecretService::silent) {
            auto held = launched->bus_->hold_secret_service_silently();
            if (!held) return Error{held.error()};
        }
        auto variables = launched->home_.variables();
        variables["WEBKIT_INSPECTOR_SERVER"] = launched->target_;
        variables["DBUS_SESSION_BUS_ADDRESS"] = launched->bus_->address();
        for (const auto& [name, value] : extra) variables[name] = value;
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
        return WebDriver::attach(environment_, target_, kBridgeReady, std::chrono::seconds(30));
    }

    [[nodiscard]] const testing_support::TestKeyring& keyring() const { return *keyring_; }
    [[nodiscard]] testing_support::TestBus& bus() const { return *bus_; }
    [[nodiscard]] ChildProcess& process() const { return *shell_; }
    [[nodiscard]] std::filesystem::path log_path() const { return home_.root() / "shell.log"; }
    [[nodiscard]] std::string log() const {
        std::ifstream file(log_path());
        return {std::istreambuf_iterator<char>(file), std::istreambuf_iterator<char>()};
    }

private:
    KeyringShell() = default;
    std::unique_ptr<testing_support::TestBus> bus_;
    std::unique_ptr<testing_support::TestKeyring> keyring_;
    ScratchHome home_;
    std::string target_ = "127.0.0.1:" + std::to_string(free_port());
    std::map<std::string, std::string> environment_;
    // Declared last, so it ends first.
    std::unique_ptr<ChildProcess> shell_;
};

}  // namespace tenvo::desktop_test
