// The keyring commands from the page in the real window, against a Secret Service of the test's
// own and against a session bus without one.
#include <gtest/gtest.h>

#include <chrono>
#include <string>

#include "build_config.hpp"
#include "keyring_shell.hpp"

namespace tenvo::desktop_test {
namespace {

using std::chrono::seconds;

// The exact line the shell writes to stderr when the bus has no Secret Service; the tests below
// wait for it and count it verbatim.
constexpr const char* kFallbackLine =
    "[keyring] no Secret Service on the session bus; refresh tokens fall back to local storage";

// Counts matches that do not overlap, resuming the search after the end of each match: "aaaa" with
// part "aa" gives 2, not 3.
std::size_t occurrences(const std::string& text, const std::string& part) {
    std::size_t count = 0;
    for (auto at = text.find(part); at != std::string::npos; at = text.find(part, at + part.size())) ++count;
    return count;
}

// Runs a full round trip through the page: status, set, a direct lookup in the test's keyring,
// get, delete, and a second lookup.
TEST(KeyringInShell, ThePageStoresASecretThatOtherProgramsFindUnderTheShellsAttributes) {
    auto launched = KeyringShell::start(SecretService::running);
    ASSERT_TRUE(launched.ok()) << launched.error();
    const auto& shell = *launched.value();
    auto driver = shell.attach();
    ASSERT_TRUE(driver.ok()) << driver.error();
    auto& page = *driver.value();

    EXPECT_EQ(page.invoke("plugin:keyring|status").value(), (Json{{"ok", {{"available", true}}}}));
    const std::string token = "rt.desktop-window-token";
    EXPECT_EQ(page.invoke("plugin:keyring|set", {{"key", "tenvo_refresh_token"}, {"value", token}}).value(),
              (Json{{"ok", true}}));
    // The lookup uses the attributes the shell files items under, built from the key and the API
    // origin, so it finds the item as any other program on the bus would.
    const auto attributes =
        testing_support::shell_item_attributes("tenvo_refresh_token", std::string(build_config::kApiOrigin));
    const auto found = shell.keyring().lookup(attributes);
    ASSERT_TRUE(found.ok()) << found.error();
    EXPECT_EQ(found.value(), token);
    EXPECT_EQ(page.invoke("plugin:keyring|get", {{"key", "tenvo_refresh_token"}}).value(), (Json{{"ok", token}}));
    EXPECT_EQ(page.invoke("plugin:keyring|delete", {{"key", "tenvo_refresh_token"}}).value(), (Json{{"ok", true}}));
    const auto gone = shell.keyring().lookup(attributes);
    ASSERT_TRUE(gone.ok()) << gone.error();
    // The lookup itself succeeds but finds no item, so a deleted secret is told apart from a
    // failed call.
    EXPECT_FALSE(gone.value());
    // The stored value must never reach the shell's stderr log.
    EXPECT_EQ(shell.log().find(token), std::string::npos);
}

TEST(KeyringInShell, WithoutASecretServiceThePageLearnsSoAndTheShellLogsTheFallbackOnce) {
    auto launched = KeyringShell::start(SecretService::absent);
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
    // The fallback line may reach the log after the page has its answers, so the test waits for it
    // before counting.
    ASSERT_TRUE(wait_until([&] { return shell.log().find(kFallbackLine) != std::string::npos; }, seconds(10)))
        << shell.log();
    // Status, set and get all met the missing service, yet the fallback is logged only once.
    EXPECT_EQ(occurrences(shell.log(), kFallbackLine), 1U) << shell.log();
    EXPECT_EQ(shell.log().find("rt.secret"), std::string::npos);
}

// With a bus name owner that never answers, the set call hangs inside the shell.
TEST(KeyringInShell, ClosingTheWindowWhileTheKeyringHangsEndsTheShellAtOnce) {
    auto launched = KeyringShell::start(SecretService::silent);
    ASSERT_TRUE(launched.ok()) << launched.error();
    auto& shell = *launched.value();
    auto driver = shell.attach();
    ASSERT_TRUE(driver.ok()) << driver.error();
    auto& page = *driver.value();
    // Fires the invoke without awaiting it, so this script returns at once and the answer later
    // lands in window.__keyringAnswer.
    const auto sent = page.execute(
        "window.__keyringAnswer = 'pending';"
        "window.__SHELL_BRIDGE__.invoke('plugin:keyring|set', { key: 'tenvo_refresh_token', value: 'rt.x' })"
        "  .then((a) => { window.__keyringAnswer = a; }, (e) => { window.__keyringAnswer = e.message; });"
        "return true;");
    ASSERT_TRUE(sent.ok()) << sent.error();
    // The window still answers while the keyring does not.
    const auto title = page.execute("return [document.title.length > 0, window.__keyringAnswer]");
    ASSERT_TRUE(title.ok()) << title.error();
    // "pending" shows the call is still outstanding while the page keeps answering scripts.
    EXPECT_EQ(title.value(), Json::array({true, "pending"}));
    (void)page.session_command("DELETE", "/window");
    // Well before the bus's 25 s call timeout.
    EXPECT_TRUE(wait_until([&] { return shell.process().exited(); }, seconds(10)));
    // Status 0 means the shell ended by itself and was not killed.
    EXPECT_EQ(shell.process().exit_status(), 0) << shell.log();
}

}  // namespace
}  // namespace tenvo::desktop_test
