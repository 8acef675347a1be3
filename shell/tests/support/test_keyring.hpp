#pragma once
// A desktop keyring for one test: a session bus of its own that activates nothing, and on it,
// when asked for, a gnome-keyring Secret Service with an unlocked default collection, both kept
// in a scratch directory so nothing touches the user's own keyring. Dropping them ends the
// processes and removes the directory.
#include <gio/gio.h>
#include <sys/types.h>

#include <atomic>
#include <cstdint>
#include <filesystem>
#include <map>
#include <memory>
#include <mutex>
#include <optional>
#include <string>
#include <vector>

#include "test_error.hpp"
#include "util/gobject_ptr.hpp"
#include "util/result.hpp"

namespace tenvo::testing_support {

class TestBus {
public:
    static Result<std::unique_ptr<TestBus>> start();
    TestBus(const TestBus&) = delete;
    TestBus& operator=(const TestBus&) = delete;
    ~TestBus();

    // For DBUS_SESSION_BUS_ADDRESS.
    [[nodiscard]] const std::string& address() const { return address_; }
    // A private connection of the test's own to the bus.
    [[nodiscard]] GDBusConnection* connection() const { return connection_.get(); }
    [[nodiscard]] const std::filesystem::path& root() const { return root_; }
    // How often gnome-keyring asked the desktop's prompter (whose name the test bus holds) to
    // show a password dialog.
    [[nodiscard]] int prompts_requested() const { return watch_->prompts.load(); }
    // Takes the Secret Service's name and never answers a call to it, as a hung keyring would.
    [[nodiscard]] Result<bool> hold_secret_service_silently();

    // One Notify call as the desktop's notification service received it.
    struct Notified {
        std::uint32_t id = 0;
        std::string app_name;
        std::uint32_t replaces = 0;
        std::string summary;
        std::string body;
        std::vector<std::string> actions;
        std::string desktop_entry;
    };
    // Takes the desktop notification service's name: every Notify is recorded and answered with a
    // new id, CloseNotification answered empty.
    [[nodiscard]] Result<bool> serve_notifications();
    [[nodiscard]] std::vector<Notified> notifications() const;
    // Tells the shell that the user clicked notification `id` (the service's ActionInvoked signal).
    [[nodiscard]] Result<bool> click_notification(std::uint32_t id, const std::string& action = "default") const;

    struct Watch {
        std::atomic<int> prompts{0};
        std::atomic<bool> silent_secrets{false};
        std::atomic<bool> notifications{false};
        mutable std::mutex notified_lock;
        std::vector<Notified> notified;
    };

private:
    TestBus() = default;
    std::shared_ptr<Watch> watch_ = std::make_shared<Watch>();
    std::filesystem::path root_;
    std::string address_;
    pid_t daemon_ = 0;
    GObjectPtr<GDBusConnection> connection_;
};

// gnome-keyring-daemon on `bus`, its login collection created, unlocked and the default.
class TestKeyring {
public:
    static Result<std::unique_ptr<TestKeyring>> start(const TestBus& bus);
    TestKeyring(const TestKeyring&) = delete;
    TestKeyring& operator=(const TestKeyring&) = delete;
    ~TestKeyring();

    // The secret of the one item whose attributes include all of `attributes`, read over the
    // bus as any other program would; nothing when there is none. An error when it is locked.
    [[nodiscard]] Result<std::optional<std::string>> lookup(const std::map<std::string, std::string>& attributes) const;
    // The attributes of the item found as lookup() finds it.
    [[nodiscard]] Result<std::map<std::string, std::string>> attributes_of(
        const std::map<std::string, std::string>& attributes) const;
    // Locks the default collection, as the desktop's screen lock may.
    [[nodiscard]] Result<bool> lock() const;

private:
    explicit TestKeyring(const TestBus& bus) : bus_(bus) {}
    [[nodiscard]] Result<std::string> find_item(const std::map<std::string, std::string>& attributes) const;

    const TestBus& bus_;
    pid_t daemon_ = 0;
};

// The Secret Service items the shell writes: the schema's name attribute with `key` and `origin`.
std::map<std::string, std::string> shell_item_attributes(const std::string& key, const std::string& origin);

}  // namespace tenvo::testing_support
