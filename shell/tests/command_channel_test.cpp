// The command channel: identifiers, messages, the grants of the shell's modules and the
// router's answers.
#include <gtest/gtest.h>

#include <map>
#include <optional>
#include <set>
#include <span>
#include <string>
#include <vector>

#include "app/app_config.hpp"
#include "ipc/channel.hpp"
#include "ipc/command.hpp"
#include "ipc/grants.hpp"
#include "ipc/router.hpp"
#include "keyring/secret_store.hpp"
#include "modules/modules.hpp"
#include "support/test_error.hpp"
#include "util/background.hpp"

namespace tenvo::ipc {
namespace {

// The commands the shell answers, written out here independently of the modules' tables.
const std::map<std::string, std::vector<std::string>>& expected_grants() {
    // Built once, on the first call. Each module maps to its command names, and the tests compare
    // them as sets, so the order within a list does not matter.
    static const std::map<std::string, std::vector<std::string>> grants{
        {"app",
         {"version", "name", "identifier", "bundle_type", "register_listener", "remove_listener",
          "supports_multiple_windows", "shell_version"}},
        {"event", {"listen", "unlisten", "emit", "emit_to"}},
        // The keyring commands are the shell's own addition.
        {"keyring", {"get", "set", "delete", "status"}},
        {"opener", {"open_url", "reveal_item_in_dir"}},
        {"path",
         {"resolve_directory", "resolve", "normalize", "join", "dirname", "extname", "basename", "is_absolute"}},
        {"process", {"restart"}},
        {"updater", {"check", "download", "install", "download_and_install"}},
        {"webview", {"get_all_webviews", "webview_position", "webview_size", "internal_toggle_devtools"}},
        {"window",
         {"get_all_windows",
          "title",
          "theme",
          "scale_factor",
          "inner_position",
          "outer_position",
          "inner_size",
          "outer_size",
          "is_fullscreen",
          "is_minimized",
          "is_maximized",
          "is_focused",
          "is_decorated",
          "is_resizable",
          "is_maximizable",
          "is_minimizable",
          "is_closable",
          "is_visible",
          "is_enabled",
          "is_always_on_top",
          "current_monitor",
          "primary_monitor",
          "monitor_from_point",
          "available_monitors",
          "cursor_position",
          "activity_name",
          "scene_identifier",
          "internal_toggle_maximize"}},
    };
    return grants;
}

// A router with every module the shell registers, as main sets it up, without a window.
class ShellModules : public ::testing::Test {
protected:
    // host, secrets and work are declared before router, so they already exist when the body runs,
    // and router is destroyed before them. A registration failure uses EXPECT rather than ASSERT,
    // because gtest's fatal assertions need a function returning void.
    ShellModules() {
        modules::register_opener(router, host);
        modules::register_process(router, host);
        modules::register_keyring(router, *secrets);
        modules::register_builtin_modules(router, host);
        // The updater host gets an empty deliver and work_dir, this process's own executable
        // through /proc/self/exe, and the fixture's background work.
        const auto registered = modules::register_updater(
            router, app::updater_config(),
            modules::UpdaterHost{.deliver = {}, .executable = "/proc/self/exe", .work_dir = {}, .work = work.get()});
        EXPECT_TRUE(registered.ok()) << registered.error();
    }

    // dispatch must answer before it returns. The Responder stores the result in a local, and a
    // call left pending comes back as a TestErrc::kFailed error, so the test does not hang.
    Result<Json> send(const std::string& message, std::string_view window = kMainWindow) const {
        std::optional<Result<Json>> answer;
        router.dispatch(window, message, Responder([&](Result<Json> r) { answer.emplace(std::move(r)); }));
        if (!answer) return Error{TestErrc::kFailed, "not answered at once"};
        return std::move(*answer);
    }

    modules::ShellHost host;
    std::unique_ptr<keyring::SecretStore> secrets = keyring::SecretStore::create("https://tenvo.test");
    std::unique_ptr<BackgroundWork> work = BackgroundWork::create();
    Router router;
};

TEST_F(ShellModules, TheMainWindowIsGrantedExactlyTheCommandsTheModulesAnswer) {
    // Checked both ways: each listed command must be granted to main, and the full set the router
    // reports must equal the list, so an extra grant fails too.
    std::set<std::pair<std::string, std::string>> expected;
    for (const auto& [module, commands] : expected_grants()) {
        for (const auto& command : commands) {
            expected.emplace(module, command);
            EXPECT_TRUE(router.is_granted("main", module, command)) << module << "|" << command;
        }
    }
    std::set<std::pair<std::string, std::string>> granted;
    for (const auto& id : router.granted_commands()) granted.emplace(id.module, id.command);
    EXPECT_EQ(granted, expected);
}

TEST_F(ShellModules, EverythingElseIsRefused) {
    // Besides commands the shell does not offer, the list holds near misses of granted ones. These
    // are an empty or capitalised module, an empty command, a trailing space, and module names
    // that appear in no grant.
    const std::vector<std::pair<std::string, std::string>> refused{
        {"process", "exit"},
        {"window", "set_title"},
        {"window", "set_size"},
        {"window", "set_position"},
        {"window", "close"},
        {"window", "destroy"},
        {"webview", "navigate"},
        {"opener", "open_path"},
        {"fs", "read_file"},
        {"shell", "execute"},
        {"http", "fetch"},
        {"updater", "check_now"},
        {"app", "set_app_theme"},
        {"event", "listen_all"},
        {"", "version"},
        {"App", "version"},
        {"app", ""},
        {"process", "restart "},
        {"keyring", "list"},
        {"keyring", "clear"},
        {"tray", "new"},
        {"tray", "set_visible_"},
        {"menu", "new"},
        {"image", "from_bytes"},
        {"resources", "close"},
        {"unknown", "restart"},
    };
    for (const auto& [module, command] : refused)
        EXPECT_FALSE(router.is_granted("main", module, command)) << module << "|" << command;
    // Grants belong to the exact label main: empty, other, capitalised and space-padded labels get
    // none of three commands that main has.
    for (const auto& label : {"", "other", "Main", "main "}) {
        EXPECT_FALSE(router.is_granted(label, "app", "version")) << label;
        EXPECT_FALSE(router.is_granted(label, "process", "restart")) << label;
        EXPECT_FALSE(router.is_granted(label, "keyring", "get")) << label;
    }
}

// Commands no module answers never reach one: those of modules the shell does not have answer
// as unknown, others of the shell's modules as not allowed.
TEST_F(ShellModules, CommandsWithoutAHandlerAreRefused) {
    struct Case {
        std::string cmd;
        CommandErrc code;
        std::string error;
    };
    // Modules the router never registered answer kUnknownCommand. Registered modules asked for a
    // command outside their grant answer kNotAllowed, with the window label in quotes.
    const std::vector<Case> cases{
        {"plugin:menu|new", CommandErrc::kUnknownCommand, "unknown command plugin:menu|new"},
        {"plugin:tray|set_visible", CommandErrc::kUnknownCommand, "unknown command plugin:tray|set_visible"},
        {"plugin:image|from_bytes", CommandErrc::kUnknownCommand, "unknown command plugin:image|from_bytes"},
        {"plugin:resources|close", CommandErrc::kUnknownCommand, "unknown command plugin:resources|close"},
        {"plugin:process|exit", CommandErrc::kNotAllowed, "plugin:process|exit is not allowed in window \"main\""},
        {"plugin:window|set_title", CommandErrc::kNotAllowed,
         "plugin:window|set_title is not allowed in window \"main\""},
        {"plugin:keyring|list", CommandErrc::kNotAllowed, "plugin:keyring|list is not allowed in window \"main\""},
    };
    for (const auto& c : cases) {
        // Each case reaches the router as message text: a JSON object with cmd and an empty args
        // object.
        const auto answer = send(Json{{"cmd", c.cmd}, {"args", Json::object()}}.dump());
        ASSERT_FALSE(answer.ok()) << c.cmd;
        EXPECT_TRUE(answer.error().is(c.code)) << c.cmd;
        EXPECT_EQ(answer.error().message(), c.error);
    }
}

TEST(CommandId, ParsesOnlyWellFormedIdentifiers) {
    struct Case {
        std::string text;
        std::optional<std::pair<std::string, std::string>> parsed;
    };
    // The accepted cases show the shape: the exact lower-case prefix plugin:, a lower-case module
    // that may hold digits and hyphens, one '|', and a command such as open_url, cmd2 or x.
    // Refused are a hyphen in the command, upper case, spaces, a leading digit, a second '|', a
    // trailing newline, an embedded NUL (the explicit length 24 keeps it and the x) and non-ASCII
    // letters. A module may be 64 characters long but not 65.
    const std::vector<Case> cases{
        {"plugin:opener|open_url", std::pair{"opener", "open_url"}},
        {"plugin:process|restart", std::pair{"process", "restart"}},
        {"plugin:my-module|cmd2", std::pair{"my-module", "cmd2"}},
        {"plugin:opener|open-url", std::nullopt},
        {"opener|open_url", std::nullopt},
        {"plugin:opener", std::nullopt},
        {"plugin:|open_url", std::nullopt},
        {"plugin:opener|", std::nullopt},
        {"plugin:opener|open_url|x", std::nullopt},
        {"plugin:Opener|open_url", std::nullopt},
        {"plugin:opener|open url", std::nullopt},
        {"plugin:1opener|open_url", std::nullopt},
        {"plugin:opener|open_url\n", std::nullopt},
        {std::string("plugin:opener|open_url\0x", 24), std::nullopt},
        {"PLUGIN:opener|open_url", std::nullopt},
        {"plugin:" + std::string(65, 'a') + "|x", std::nullopt},
        {"plugin:" + std::string(64, 'a') + "|x", std::pair{std::string(64, 'a'), "x"}},
        {"plugin:opener|ópen", std::nullopt},
    };
    for (const auto& c : cases) {
        const auto id = parse_command_id(c.text);
        ASSERT_EQ(id.ok(), c.parsed.has_value()) << c.text;
        if (id) {
            EXPECT_EQ(id->module, c.parsed->first);
            EXPECT_EQ(id->command, c.parsed->second);
            // text() must rebuild the input exactly, so parsing loses nothing.
            EXPECT_EQ(id->text(), c.text);
        }
    }
}

// Runs one message through a router whose modules echo what they received.
class RouterTest : public ::testing::Test {
protected:
    RouterTest() {
        // Every handler call is logged in reached before it answers, so an empty reached proves
        // that no module ran.
        const auto echo = [this](Invocation call) {
            reached.push_back(call.id.text());
            if (call.id.command != "check") call.respond.resolve(call.args);  // check drops its call unanswered
        };
        for (const auto& [module, command] : std::vector<std::pair<std::string_view, std::string_view>>{
                 {"opener", "open_url"}, {"process", "restart"}, {"app", "version"}, {"updater", "check"}}) {
            router.add_module(module, std::span(&command, 1), echo);
        }
    }

    // Counts the Responder's calls, because the router must answer each message exactly once,
    // refusals included.
    Result<Json> send(std::string_view message, std::string_view window = "main") {
        std::optional<Result<Json>> answer;
        int answers = 0;
        router.dispatch(window, message, Responder([&](Result<Json> r) {
                            ++answers;
                            answer.emplace(std::move(r));
                        }));
        EXPECT_EQ(answers, 1) << message;
        if (!answer) return Error{TestErrc::kFailed, "no answer"};
        return std::move(*answer);
    }

    Router router;
    std::vector<std::string> reached;
};

TEST_F(RouterTest, AnswersGrantedCommandsWithTheirArguments) {
    const auto answer = send(R"({"cmd":"plugin:opener|open_url","args":{"url":"tel:+81"}})");
    ASSERT_TRUE(answer.ok()) << answer.error();
    EXPECT_EQ(answer.value(), Json({{"url", "tel:+81"}}));
    // Missing args and args of null both reach the handler as an empty object, which the echo
    // sends back.
    const auto no_args = send(R"({"cmd":"plugin:process|restart"})");
    ASSERT_TRUE(no_args.ok());
    EXPECT_EQ(no_args.value(), Json::object());
    const auto null_args = send(R"({"cmd":"plugin:app|version","args":null})");
    ASSERT_TRUE(null_args.ok());
    EXPECT_EQ(null_args.value(), Json::object());
}

TEST_F(RouterTest, RefusesBadInputWithAnErrorAndReachesNoModule) {
    struct Case {
        std::string message;
        std::string error;
    };
    // huge_arg carries 1 << 20 = 1,048,576 characters in a string argument, and deep nests 100
    // arrays inside args. Both are valid JSON, but the first must fail on size and the second on
    // depth.
    const std::string huge_arg =
        R"({"cmd":"plugin:opener|open_url","args":{"url":")" + std::string(1 << 20, 'a') + "\"}}";
    const std::string deep =
        R"({"cmd":"plugin:app|version","args":{"a":)" + std::string(100, '[') + std::string(100, ']') + "}}";
    // Refused here: ungranted commands, a cmd without the plugin: form, args that are not an
    // object, and text that is not a JSON object with a string cmd, including one missing its
    // closing brace. The size and depth limits are refused as well.
    const std::vector<Case> cases{
        {R"({"cmd":"plugin:process|exit","args":{}})", "plugin:process|exit is not allowed in window \"main\""},
        {R"({"cmd":"plugin:fs|read_file","args":{"path":"/etc/passwd"}})", "plugin:fs|read_file is not allowed"},
        {R"({"cmd":"plugin:window|set_title","args":{"title":"x"}})", "plugin:window|set_title is not allowed"},
        {R"({"cmd":"open_url","args":{}})", "malformed command identifier"},
        {R"({"cmd":"plugin:opener|open_url","args":[1,2]})", "arguments must be a JSON object"},
        {R"({"cmd":"plugin:opener|open_url","args":"x"})", "arguments must be a JSON object"},
        {R"({"cmd":"plugin:opener|open_url","args":5})", "arguments must be a JSON object"},
        {R"({"cmd":42})", "malformed message"},
        {R"(["plugin:app|version"])", "malformed message"},
        {"not json", "malformed message"},
        {"", "malformed message"},
        {R"({"cmd":"plugin:app|version","args":{})", "malformed message"},
        {huge_arg, "message too large"},
        {deep, "arguments nested too deeply"},
    };
    for (const auto& c : cases) {
        const auto answer = send(c.message);
        // Only the first 80 characters go into a failure message, since huge_arg is over a
        // megabyte.
        ASSERT_FALSE(answer.ok()) << c.message.substr(0, 80);
        // A prefix match is used because some errors carry more text, such as the quoted window in
        // the not-allowed cases.
        EXPECT_TRUE(answer.error().message().starts_with(c.error)) << answer.error();
    }
    EXPECT_TRUE(reached.empty());
}

TEST_F(RouterTest, CommandsOfAbsentModulesFailAsUnknown) {
    // tray is registered nowhere in this router, so both of its commands fail as unknown, with or
    // without args.
    for (const auto* message : {R"({"cmd":"plugin:tray|new","args":{}})", R"({"cmd":"plugin:tray|set_visible"})"}) {
        const auto answer = send(message);
        ASSERT_FALSE(answer.ok());
        EXPECT_TRUE(answer.error().message().starts_with("unknown command plugin:tray|")) << answer.error();
    }
}

TEST_F(RouterTest, OnlyTheMainWindowIsGranted) {
    // process|restart is answered in main, and only the window label differs here. The error names
    // that label.
    const auto answer = send(R"({"cmd":"plugin:process|restart"})", "other");
    ASSERT_FALSE(answer.ok());
    EXPECT_EQ(answer.error().message(), "plugin:process|restart is not allowed in window \"other\"");
    EXPECT_TRUE(reached.empty());
}

TEST_F(RouterTest, ACommandDroppedWithoutAnswerStillAnswers) {
    // The echo handler lets check's Responder go without answering. The router must still answer
    // once, with an error, and not leave the caller waiting.
    const auto answer = send(R"({"cmd":"plugin:updater|check"})");
    ASSERT_FALSE(answer.ok());
    EXPECT_EQ(answer.error().message(), "the command ended without an answer");
}

TEST(Responder, AnswersOnceEvenWhenMovedAndAnsweredAgain) {
    int answers = 0;
    {
        // The moved-from first must not answer when it is destroyed. second answers only its first
        // call, so the reject after resolve is dropped.
        Responder first([&](Result<Json>) { ++answers; });
        Responder second(std::move(first));
        second.resolve(1);
        second.reject(CommandErrc::kFailed, "again");
    }
    EXPECT_EQ(answers, 1);
}

TEST(JsonText, InvalidUtf8IsReplacedNotThrown) {
    // The literal is split because a hex escape takes every hex digit that follows it, and b is
    // one; "a\xffb" would read as a single escape.
    const Json value = std::string(
        "a\xff"
        "b");
    // The invalid byte comes out as the three UTF-8 bytes of U+FFFD, the replacement character,
    // inside JSON quotes. The expected literal is split for the same escape reason.
    EXPECT_EQ(to_json_text(value),
              "\"a\xEF\xBF\xBD"
              "b\"");
}

}  // namespace
}  // namespace tenvo::ipc

namespace tenvo::ipc {
namespace {

TEST(Channel, ReadsOnlyWellFormedChannelArguments) {
    // Accepted values are the exact upper-case prefix __CHANNEL__: followed by a decimal from 1 to
    // 4294967295, the largest uint32. Zero, a leading zero, an empty or signed number, trailing
    // characters, lower case and non-string values all give no id.
    const std::vector<std::pair<Json, std::optional<std::uint32_t>>> cases{
        {"__CHANNEL__:1", 1U},
        {"__CHANNEL__:4294967295", 4294967295U},
        {"__CHANNEL__:4294967296", std::nullopt},
        {"__CHANNEL__:0", std::nullopt},
        {"__CHANNEL__:07", std::nullopt},
        {"__CHANNEL__:", std::nullopt},
        {"__CHANNEL__:12x", std::nullopt},
        {"__CHANNEL__:-1", std::nullopt},
        {"__channel__:1", std::nullopt},
        {12, std::nullopt},
        {nullptr, std::nullopt},
    };
    for (const auto& [value, id] : cases) EXPECT_EQ(channel_id(value), id) << value.dump();
}

TEST(Channel, NumbersMessagesAndEndsWithTheCount) {
    std::vector<std::pair<std::uint32_t, Json>> delivered;
    Channel channel(7, [&](std::uint32_t id, const Json& payload) { delivered.emplace_back(id, payload); });
    channel.send({{"event", "Started"}});
    channel.send({{"event", "Finished"}});
    channel.end();
    channel.end();
    channel.send("late");
    // Messages are numbered from 0 in send order. end delivers once, with end true and index equal
    // to the count sent, here 2. A second end or a later send delivers nothing.
    const std::vector<std::pair<std::uint32_t, Json>> expected{
        {7, {{"index", 0}, {"message", {{"event", "Started"}}}}},
        {7, {{"index", 1}, {"message", {{"event", "Finished"}}}}},
        {7, {{"end", true}, {"index", 2}}},
    };
    EXPECT_EQ(delivered, expected);
}

}  // namespace
}  // namespace tenvo::ipc
