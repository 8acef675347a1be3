#pragma once
// Secrets in the desktop's keyring through the Secret Service (libsecret). Every call is
// asynchronous on the main loop and answers exactly once; the keyring is never allowed to show
// a password prompt, so a locked keyring counts as unavailable.
#include <functional>
#include <memory>
#include <optional>
#include <string>
#include <string_view>

#include "util/result.hpp"

namespace tenvo::keyring {

// The items' schema: attributes `key` (the client's name for the secret) and `origin` (the API
// origin the build talks to, so that builds for different servers never read each other's items).
inline constexpr std::string_view kSchemaName = "jp.tenvo.Desktop.Secret";

// One line for the shell's log. Never given a secret.
using LogLine = std::function<void(const std::string&)>;

// The shell's own log on stderr.
void log_to_stderr(const std::string& line);

class SecretStore {
public:
    template <typename T>
    using Done = std::function<void(Result<T>)>;

    static std::unique_ptr<SecretStore> create(std::string origin, LogLine log = &log_to_stderr);
    SecretStore(const SecretStore&) = delete;
    SecretStore& operator=(const SecretStore&) = delete;
    SecretStore(SecretStore&&) = delete;
    SecretStore& operator=(SecretStore&&) = delete;
    // Calls still under way are cancelled; each is answered with kUnavailable.
    ~SecretStore();

    // Errors are kUnavailable; nothing stored under `key` is an empty optional.
    void lookup(const std::string& key, Done<std::optional<std::string>> done);
    // Replaces what was stored under `key`, in the default collection.
    void store(const std::string& key, const std::string& value, Done<void> done);
    // Succeeds also when nothing was stored.
    void remove(const std::string& key, Done<void> done);
    // Whether a Secret Service answers and its default collection is open without a prompt.
    void available(std::function<void(bool)> done);

    struct State;

private:
    explicit SecretStore(std::shared_ptr<State> state) : state_(std::move(state)) {}
    std::shared_ptr<State> state_;
};

}  // namespace tenvo::keyring
