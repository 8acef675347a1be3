// The keyring commands against a real Secret Service, and without one. The session bus is fixed
// for a process, so each situation is a run of its own (see CMakeLists.txt): TENVO_KEYRING_BUS
// is "test" (a bus of the test's own, where each test starts its own keyring daemon) or
// "none" (no session bus at all).
#include <gtest/gtest.h>

#include <glib.h>

#include <cstdlib>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "ipc/router.hpp"
#include "keyring/keyring_request.hpp"
#include "keyring/secret_store.hpp"
#include "modules/modules.hpp"
#include "support/test_keyring.hpp"

namespace tenvo {
namespace {

using ipc::Json;
using testing_support::TestBus;
using testing_support::TestKeyring;

// This is the default origin for every `Store`. It is also passed to `shell_item_attributes` so
// that direct lookups find the same items.
constexpr const char* kOrigin = "http://127.0.0.1:8787";
// The constant is copied into a `std::string` so it can be concatenated with `"error "` and
// compared with messages.
const std::string kUnavailable(keyring::kUnavailable);

// This stays null in the `none` run, and `WithService` tests skip on that.
TestBus* g_bus = nullptr;  // NOLINT: set once by main before any test runs

// Runs the main loop until `slot` holds an answer.
template <typename T>
T wait_for(std::optional<T>& slot) {
    // The 30-second timer sets `timed_out` and removes itself. Blocking iterations of the default
    // context then run until the callback fills `slot` or the timer fires.
    bool timed_out = false;
    const guint timeout = g_timeout_add_seconds(
        30,
        +[](gpointer flag) -> gboolean {
            *static_cast<bool*>(flag) = true;
            return G_SOURCE_REMOVE;
        },
        &timed_out);
    while (!slot && !timed_out) g_main_context_iteration(nullptr, TRUE);
    // When the timer has fired it has already removed itself through `G_SOURCE_REMOVE`, so it is
    // removed here only when it has not fired.
    if (!timed_out) g_source_remove(timeout);
    if (!slot) throw std::runtime_error("no answer within 30 s");
    return std::move(*slot);
}

// Each call through the store, waited for. Answers as the page sees them: a value or an error.
struct Store {
    std::vector<std::string> log;
    std::unique_ptr<keyring::SecretStore> store;

    explicit Store(const std::string& origin = kOrigin)
        : store(keyring::SecretStore::create(origin, [this](const std::string& line) { log.push_back(line); })) {}

    Result<std::optional<std::string>> get(const std::string& key) {
        std::optional<Result<std::optional<std::string>>> answer;
        store->lookup(key, [&](Result<std::optional<std::string>> found) { answer = std::move(found); });
        return wait_for(answer);
    }
    Result<void> set(const std::string& key, const std::string& value) {
        std::optional<Result<void>> answer;
        store->store(key, value, [&](Result<void> stored) { answer = std::move(stored); });
        return wait_for(answer);
    }
    Result<void> remove(const std::string& key) {
        std::optional<Result<void>> answer;
        store->remove(key, [&](Result<void> removed) { answer = std::move(removed); });
        return wait_for(answer);
    }
    bool available() {
        std::optional<bool> answer;
        store->available([&](bool is) { answer = is; });
        return wait_for(answer);
    }
};

// Both absence and failure become plain strings that `EXPECT_EQ` can compare. An empty stored
// value prints as `""`, which differs from `nothing`.
std::string describe(const Result<std::optional<std::string>>& found) {
    if (!found) return "error " + found.error().message();
    return found.value() ? "\"" + *found.value() + "\"" : "nothing";
}

class WithService : public ::testing::Test {
protected:
    // Each test starts its own keyring daemon on the shared test bus, so items left by one test
    // are not seen by the next.
    void SetUp() override {
        if (g_bus == nullptr) GTEST_SKIP() << "runs only on a test bus (TENVO_KEYRING_BUS=test)";
        auto started = TestKeyring::start(*g_bus);
        ASSERT_TRUE(started.ok()) << started.error();
        keyring = std::move(started).value();
    }

    std::unique_ptr<TestKeyring> keyring;
};

TEST_F(WithService, StoresReadsReplacesAndDeletes) {
    Store store;
    EXPECT_TRUE(store.available());
    EXPECT_EQ(describe(store.get("tenvo_refresh_token")), "nothing");
    ASSERT_TRUE(store.set("tenvo_refresh_token", "first").ok());
    EXPECT_EQ(describe(store.get("tenvo_refresh_token")), "\"first\"");
    ASSERT_TRUE(store.set("tenvo_refresh_token", "second").ok());
    EXPECT_EQ(describe(store.get("tenvo_refresh_token")), "\"second\"");
    // Replaced, not added: another program finds exactly one item, under the schema's attributes.
    const auto attributes = testing_support::shell_item_attributes("tenvo_refresh_token", kOrigin);
    const auto seen = keyring->lookup(attributes);
    ASSERT_TRUE(seen.ok()) << seen.error();
    EXPECT_EQ(seen.value(), "second");
    EXPECT_TRUE(store.remove("tenvo_refresh_token").ok());
    EXPECT_EQ(describe(store.get("tenvo_refresh_token")), "nothing");
    EXPECT_EQ(describe(keyring->lookup(attributes)), "nothing");
    // Deleting what is not there succeeds too.
    EXPECT_TRUE(store.remove("tenvo_refresh_token").ok());
    // While the service answers, the store logs nothing at all.
    EXPECT_TRUE(store.log.empty());
}

TEST_F(WithService, KeepsValuesExactlyAsGiven) {
    Store store;
    // The cases are an empty value, multi-script Unicode, an embedded NUL (the length of 12 keeps
    // `after`), the largest allowed size, and JSON text.
    const std::vector<std::pair<std::string, std::string>> cases{
        {"tenvo_empty", ""},
        {"tenvo_unicode", "トークン · токен · 令牌"},
        {"tenvo_nul", std::string("before\0after", 12)},
        {"tenvo_largest", std::string(keyring::kMaxValueBytes, 'x')},
        {"tenvo_saved_account_tokens_v1:user@example.com", R"({"u1":"a.b.c"})"},
    };
    for (const auto& [key, value] : cases) {
        ASSERT_TRUE(store.set(key, value).ok()) << key;
        const auto found = store.get(key);
        ASSERT_TRUE(found.ok() && found.value()) << key << ": " << describe(found);
        EXPECT_EQ(*found.value(), value) << key;
    }
}

TEST_F(WithService, KeysAndOriginsAreKeptApart) {
    // The two stores differ only in origin. Each sees its own item under the same key, and a key
    // written under one origin is absent under the other.
    Store release("https://api.tenvo.jp");
    Store development("http://127.0.0.1:8787");
    ASSERT_TRUE(release.set("tenvo_refresh_token", "release-token").ok());
    ASSERT_TRUE(development.set("tenvo_refresh_token", "development-token").ok());
    ASSERT_TRUE(development.set("tenvo_refresh_token_2", "other-key").ok());
    EXPECT_EQ(describe(release.get("tenvo_refresh_token")), "\"release-token\"");
    EXPECT_EQ(describe(development.get("tenvo_refresh_token")), "\"development-token\"");
    EXPECT_EQ(describe(release.get("tenvo_refresh_token_2")), "nothing");
    ASSERT_TRUE(release.remove("tenvo_refresh_token").ok());
    EXPECT_EQ(describe(release.get("tenvo_refresh_token")), "nothing");
    EXPECT_EQ(describe(development.get("tenvo_refresh_token")), "\"development-token\"");
}

TEST_F(WithService, ALockedKeyringIsUnavailableAndNeverPrompts) {
    Store store;
    ASSERT_TRUE(store.set("tenvo_refresh_token", "kept").ok());
    ASSERT_TRUE(keyring->lock().ok());
    // The prompt count is taken after locking. Any password prompt asked for by the calls below
    // would raise it.
    const int prompts_before = g_bus->prompts_requested();
    EXPECT_FALSE(store.available());
    EXPECT_EQ(describe(store.get("tenvo_refresh_token")), "error " + kUnavailable);
    const auto stored = store.set("tenvo_refresh_token", "new");
    ASSERT_FALSE(stored.ok());
    EXPECT_EQ(stored.error().message(), kUnavailable);
    // A locked item is not gone: deleting it must not report success.
    const auto removed = store.remove("tenvo_refresh_token");
    ASSERT_FALSE(removed.ok());
    EXPECT_EQ(removed.error().message(), kUnavailable);
    EXPECT_EQ(g_bus->prompts_requested(), prompts_before) << "a password prompt was asked for";
    // Four failing calls produce exactly one log line, which names the fallback and does not
    // contain the stored value.
    ASSERT_EQ(store.log.size(), 1U);
    EXPECT_NE(store.log.front().find("fall back to local storage"), std::string::npos) << store.log.front();
    EXPECT_EQ(store.log.front().find("kept"), std::string::npos);
}

// The store is destroyed while its `store` call is still pending. `wait_for` then runs the loop,
// and the callback must still arrive, answering unavailable.
TEST_F(WithService, ACallUnderWayWhenTheStoreGoesIsAnsweredUnavailable) {
    auto store = std::make_unique<Store>();
    std::optional<Result<void>> answer;
    store->store->store("tenvo_refresh_token", "late", [&](Result<void> stored) { answer = std::move(stored); });
    store->store.reset();
    const auto stored = wait_for(answer);
    ASSERT_FALSE(stored.ok());
    EXPECT_EQ(stored.error().message(), kUnavailable);
}

// The commands as the page calls them, through the router and the grant table.
TEST_F(WithService, CommandsAnswerThePageWithJson) {
    // This store discards its log lines, since this test checks only the JSON answers.
    auto store = keyring::SecretStore::create(kOrigin, [](const std::string&) {});
    ipc::Router router;
    modules::register_keyring(router, *store);
    const auto invoke = [&](const Json& message) {
        std::optional<Result<Json>> answer;
        router.dispatch("main", message.dump(), ipc::Responder([&](Result<Json> r) { answer = std::move(r); }));
        auto result = wait_for(answer);
        // Errors are folded into `{"error": message}` so that successes and refusals compare as
        // `Json` in the same way.
        return result ? result.value() : Json{{"error", result.error().message()}};
    };
    const auto call = [](const char* command, Json args) {
        return Json{{"cmd", std::string("plugin:keyring|") + command}, {"args", std::move(args)}};
    };
    // On success, `status` gives an object, `get` gives `null` for an absent key or the string
    // itself, and `set` and `delete` give `true`.
    EXPECT_EQ(invoke(call("status", Json::object())), (Json{{"available", true}}));
    EXPECT_EQ(invoke(call("get", {{"key", "tenvo_refresh_token"}})), nullptr);
    EXPECT_EQ(invoke(call("set", {{"key", "tenvo_refresh_token"}, {"value", "v"}})), true);
    EXPECT_EQ(invoke(call("get", {{"key", "tenvo_refresh_token"}})), "v");
    EXPECT_EQ(invoke(call("delete", {{"key", "tenvo_refresh_token"}})), true);
    // Refused before the keyring is asked, with a reason the developer can act on.
    const auto refused = invoke(call("set", {{"key", "refresh_token"}, {"value", "v"}}));
    ASSERT_TRUE(refused.contains("error"));
    EXPECT_NE(refused["error"].get<std::string>().find("tenvo_"), std::string::npos) << refused;
    // `get` is refused with exactly the same error as `set`, so the key check does not depend on
    // the command.
    EXPECT_EQ(invoke(call("get", {{"key", "refresh_token"}})), refused);
}

class WithoutService : public ::testing::Test {};

// With no reachable keyring, each call fails with the same unavailable message.
TEST_F(WithoutService, EveryCallFailsUnavailableAndTheFallbackIsLoggedOnce) {
    Store store;
    EXPECT_FALSE(store.available());
    EXPECT_EQ(describe(store.get("tenvo_refresh_token")), "error " + kUnavailable);
    const auto stored = store.set("tenvo_refresh_token", "secret-value");
    ASSERT_FALSE(stored.ok());
    EXPECT_EQ(stored.error().message(), kUnavailable);
    const auto removed = store.remove("tenvo_refresh_token");
    ASSERT_FALSE(removed.ok());
    EXPECT_EQ(removed.error().message(), kUnavailable);
    // `available` is asked again after the failures and still logs nothing more, so the fallback
    // message appears exactly once.
    EXPECT_FALSE(store.available());
    ASSERT_EQ(store.log.size(), 1U);
    EXPECT_TRUE(store.log.front().starts_with(
        "[keyring] no Secret Service on the session bus; refresh tokens fall back to local storage"))
        << store.log.front();
    EXPECT_EQ(store.log.front().find("secret-value"), std::string::npos);
}

}  // namespace
}  // namespace tenvo

// `TENVO_KEYRING_BUS` defaults to `test`. The session bus address must be set before the first GIO
// session connection, because that connection is fixed for the process.
int main(int argc, char** argv) {
    ::testing::InitGoogleTest(&argc, argv);
    const char* setup = std::getenv("TENVO_KEYRING_BUS");
    const std::string bus_kind = setup != nullptr ? setup : "test";
    std::unique_ptr<tenvo::testing_support::TestBus> bus;
    if (bus_kind == "test") {
        auto started = tenvo::testing_support::TestBus::start();
        if (!started) {
            std::fprintf(stderr, "%s\n", started.error().message().c_str());
            return 1;
        }
        bus = std::move(started).value();
        g_setenv("DBUS_SESSION_BUS_ADDRESS", bus->address().c_str(), TRUE);
        // The process's own connection must not end the process when the bus goes at the end.
        GDBusConnection* session = g_bus_get_sync(G_BUS_TYPE_SESSION, nullptr, nullptr);
        if (session != nullptr) g_dbus_connection_set_exit_on_close(session, FALSE);
        tenvo::g_bus = bus.get();
    } else {
        // No session bus: nothing listens at the address, and no display to start one for.
        g_setenv("DBUS_SESSION_BUS_ADDRESS", "unix:path=/nonexistent/tenvo-no-bus", TRUE);
        // With `DISPLAY` unset, D-Bus has no X display to autolaunch a session bus for, so the
        // bogus address stays unreachable.
        g_unsetenv("DISPLAY");
    }
    const int status = RUN_ALL_TESTS();
    // `g_bus` is cleared before the bus is destroyed, so the global never points at a freed bus.
    tenvo::g_bus = nullptr;
    bus.reset();
    return status;
}
