// The session's refresh token in the real window: in the desktop keyring when a Secret Service
// runs, where it survives a restart of the program; in local storage, with a line in the log,
// when none does.
#include <gtest/gtest.h>

#include <chrono>
#include <memory>
#include <optional>
#include <string>

#include "build_config.hpp"
#include "keyring_shell.hpp"
#include "stand_in.hpp"

namespace tenvo::desktop_test {
namespace {

using std::chrono::seconds;

constexpr const char* kPassword = "shell-session-test";
constexpr const char* kDriver = "driver@demo.tenvo.example";
constexpr const char* kFallbackLine = "refresh tokens fall back to local storage";

// Signs the demo driver in at the stand-in, as the sign-in screen does, and answers its answer.
Json sign_in(const StandIn& server) {
    return server.post("/api/auth/login", {{"email", kDriver},
                                           {"password", kPassword},
                                           {"deviceId", "mdev_shell-session-test"},
                                           {"platform", "linux"},
                                           {"appVersion", "1.1.1"},
                                           {"deviceName", "Linux PC (Tenvo Desktop)"}});
}

// Puts a signed-in session (and the language chosen before it) into the page's local storage the
// way the web host keeps it, and reloads, so the client starts with it.
bool seed_session(WebDriver& page, const Json& answer) {
    return page
        .execute(
            "const a = arguments[0];"
            "localStorage.setItem('tenvo_jwt_token', a.token);"
            "localStorage.setItem('tenvo_refresh_token', a.refreshToken);"
            "localStorage.setItem('tenvo_session_id_v1', a.sessionId);"
            "localStorage.setItem('tenvo_refresh_expires_at_v1', String(a.refreshExpiresAt));"
            "localStorage.setItem('tenvo_auth_user', JSON.stringify(a.user));"
            "localStorage.setItem('tenvo_user_session', JSON.stringify(a.user));"
            "localStorage.setItem('tenvo_lang', 'ja');"
            "setTimeout(() => location.reload(), 0);"
            "return true;",
            Json::array({answer}))
        .ok();
}

std::string auth_state(WebDriver& page) {
    const auto state = page.execute("return document.documentElement.dataset.tenvoAuth || ''");
    return state.ok() && state.value().is_string() ? state.value().get<std::string>() : "";
}

std::optional<std::string> stored_locally(WebDriver& page, const std::string& key) {
    const auto value = page.execute("return localStorage.getItem(arguments[0])", Json::array({key}));
    if (!value.ok() || !value.value().is_string()) return std::nullopt;
    return value.value().get<std::string>();
}

std::optional<std::string> in_keyring(const KeyringShell& shell, const std::string& key) {
    const auto found =
        shell.keyring().lookup(testing_support::shell_item_attributes(key, std::string(build_config::kApiOrigin)));
    return found.ok() ? found.value() : std::nullopt;
}

// The demo driver signed in at the stand-in and that session seeded into a shell whose client
// has started with it and shows it signed in.
struct SignedInShell {
    std::unique_ptr<StandIn> server;
    Json answer;
    std::unique_ptr<KeyringShell> shell;
    std::unique_ptr<WebDriver> page;

    static Result<SignedInShell> start(SecretService service) {
        SignedInShell started;
        auto server = StandIn::start({"--demo-password", kPassword});
        if (!server) return Error{server.error()};
        started.server = std::move(server).value();
        started.answer = sign_in(*started.server);
        if (!started.answer.is_object() || !started.answer.contains("refreshToken"))
            return Error{TestErrc::kFailed, "sign-in failed: " + started.answer.dump()};
        auto shell = KeyringShell::start(service);
        if (!shell) return Error{shell.error()};
        started.shell = std::move(shell).value();
        auto driver = started.shell->attach();
        if (!driver) return Error{driver.error()};
        started.page = std::move(driver).value();
        if (!seed_session(*started.page, started.answer))
            return Error{TestErrc::kFailed, "the session could not be seeded"};
        if (!wait_until([&] { return auth_state(*started.page) == "signed-in"; }, seconds(40)))
            return Error{TestErrc::kFailed, "the client never showed the session: " + auth_state(*started.page)};
        return started;
    }

    [[nodiscard]] std::string refresh_token() const { return answer["refreshToken"].get<std::string>(); }
};

TEST(SessionInShell, TheRefreshTokenMovesIntoTheKeyringAndKeepsTheUserSignedInAcrossARestart) {
    auto started = SignedInShell::start(SecretService::running);
    ASSERT_TRUE(started.ok()) << started.error();
    const auto& shell = *started.value().shell;
    const std::string first_token = started.value().refresh_token();
    {
        auto& page = *started.value().page;
        // The client moved the token out of local storage into the keyring.
        ASSERT_TRUE(wait_until([&] { return in_keyring(shell, "tenvo_refresh_token") == first_token; }, seconds(20)))
            << in_keyring(shell, "tenvo_refresh_token").value_or("(none)");
        EXPECT_EQ(stored_locally(page, "tenvo_refresh_token"), std::nullopt);
        // Without an access token the next start has only the keyring's refresh token to go on.
        ASSERT_TRUE(page.execute("localStorage.removeItem('tenvo_jwt_token'); return true;").ok());
        (void)page.execute_async(
            "const done = arguments[0]; window.__SHELL_BRIDGE__.invoke('plugin:process|restart').then(done, done);"
            "setTimeout(done, 2000);");
        started.value().page.reset();
    }

    auto driver = shell.attach();
    ASSERT_TRUE(driver.ok()) << "the restarted shell did not come back: " << driver.error();
    auto& page = *driver.value();
    ASSERT_TRUE(wait_until([&] { return auth_state(page) == "signed-in"; }, seconds(40))) << auth_state(page);
    // The refresh rotated the token; the keyring holds the new one and local storage none.
    ASSERT_TRUE(wait_until(
        [&] {
            const auto now = in_keyring(shell, "tenvo_refresh_token");
            return now && !now->empty() && *now != first_token;
        },
        seconds(20)));
    EXPECT_EQ(stored_locally(page, "tenvo_refresh_token"), std::nullopt);
    EXPECT_TRUE(stored_locally(page, "tenvo_jwt_token").has_value());
    const std::string log = shell.log();
    EXPECT_EQ(log.find(first_token), std::string::npos);
    EXPECT_EQ(log.find(kFallbackLine), std::string::npos) << log;
}

TEST(SessionInShell, WithoutAKeyringTheRefreshTokenStaysInLocalStorageAndTheLogSaysSo) {
    auto started = SignedInShell::start(SecretService::absent);
    ASSERT_TRUE(started.ok()) << started.error();
    const auto& shell = *started.value().shell;
    const std::string token = started.value().refresh_token();
    ASSERT_TRUE(wait_until([&] { return shell.log().find(kFallbackLine) != std::string::npos; }, seconds(20)))
        << shell.log();
    EXPECT_EQ(stored_locally(*started.value().page, "tenvo_refresh_token"), token);
    EXPECT_EQ(shell.log().find(token), std::string::npos);
}

}  // namespace
}  // namespace tenvo::desktop_test
