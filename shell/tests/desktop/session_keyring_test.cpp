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
#include "signed_in_shell.hpp"

namespace tenvo::desktop_test {
namespace {

using std::chrono::seconds;

constexpr const char* kFallbackLine = "refresh tokens fall back to local storage";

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
