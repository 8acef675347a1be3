#pragma once
// The demo driver signed in at the stand-in server and that session seeded into the real window:
// what a desktop test needs that looks at a signed-in client.
#include <chrono>
#include <memory>
#include <string>

#include "keyring_shell.hpp"
#include "stand_in.hpp"

namespace tenvo::desktop_test {

inline constexpr const char* kSignedInPassword = "shell-session-test";
inline constexpr const char* kSignedInDriver = "driver@demo.tenvo.example";

// Signs the demo driver in at the stand-in, as the sign-in screen does, and answers its answer.
inline Json sign_in(const StandIn& server) {
    return server.post("/api/auth/login", {{"email", kSignedInDriver},
                                           {"password", kSignedInPassword},
                                           {"deviceId", "mdev_shell-session-test"},
                                           {"platform", "linux"},
                                           {"appVersion", "1.1.1"},
                                           {"deviceName", "Linux PC (Tenvo Desktop)"}});
}

// Puts a signed-in session (and the language chosen before it) into the page's local storage the
// way the web host keeps it, and reloads, so the client starts with it.
inline bool seed_session(WebDriver& page, const Json& answer) {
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

inline std::string auth_state(WebDriver& page) {
    const auto state = page.execute("return document.documentElement.dataset.tenvoAuth || ''");
    return state.ok() && state.value().is_string() ? state.value().get<std::string>() : "";
}

// The stand-in, the shell on a bus of its own and a driver on a client that shows the session.
struct SignedInShell {
    std::unique_ptr<StandIn> server;
    Json answer;
    std::unique_ptr<KeyringShell> shell;
    std::unique_ptr<WebDriver> page;

    static Result<SignedInShell> start(SecretService service) {
        SignedInShell started;
        auto server = StandIn::start({"--demo-password", kSignedInPassword});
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
        if (!wait_until([&] { return auth_state(*started.page) == "signed-in"; }, std::chrono::seconds(40)))
            return Error{TestErrc::kFailed, "the client never showed the session: " + auth_state(*started.page)};
        return started;
    }

    [[nodiscard]] std::string refresh_token() const { return answer["refreshToken"].get<std::string>(); }
};

}  // namespace tenvo::desktop_test
