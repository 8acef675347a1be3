// The command channel: identifiers, messages, the grant table and the router's answers.
#include <gtest/gtest.h>

#include <map>
#include <optional>
#include <set>
#include <string>
#include <vector>

#include "ipc/channel.hpp"
#include "ipc/command.hpp"
#include "ipc/grants.hpp"
#include "ipc/router.hpp"

namespace tenvo::ipc {
namespace {

// The granted commands, written out here independently of the shell's table.
const std::map<std::string, std::vector<std::string>>& expected_grants() {
    static const std::map<std::string, std::vector<std::string>> grants{
        {"app",
         {"version", "name", "identifier", "bundle_type", "register_listener", "remove_listener",
          "supports_multiple_windows", "shell_version"}},
        {"event", {"listen", "unlisten", "emit", "emit_to"}},
        {"image", {"new", "from_bytes", "from_path", "rgba", "size"}},
        {"menu",
         {"new",
          "append",
          "prepend",
          "insert",
          "remove",
          "remove_at",
          "items",
          "get",
          "popup",
          "create_default",
          "set_as_app_menu",
          "set_as_window_menu",
          "set_as_windows_menu_for_nsapp",
          "set_as_help_menu_for_nsapp",
          "is_enabled",
          "set_enabled",
          "set_accelerator",
          "is_checked",
          "set_checked",
          "set_icon",
          "text",
          "set_text"}},
        // The keyring commands are the shell's own addition to the 99 of the permission set.
        {"keyring", {"get", "set", "delete", "status"}},
        {"opener", {"open_url", "reveal_item_in_dir"}},
        {"path",
         {"resolve_directory", "resolve", "normalize", "join", "dirname", "extname", "basename", "is_absolute"}},
        {"process", {"restart"}},
        {"resources", {"close"}},
        {"tray",
         {"new", "get_by_id", "remove_by_id", "set_icon", "set_icon_as_template", "set_icon_with_as_template",
          "set_menu", "set_show_menu_on_left_click", "set_temp_dir_path", "set_title", "set_tooltip", "set_visible"}},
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

TEST(Grants, ExactlyTheNinetyNineCommandsAndTheKeyringsAreGrantedToMain) {
    std::set<std::pair<std::string, std::string>> expected;
    for (const auto& [module, commands] : expected_grants()) {
        for (const auto& command : commands) {
            expected.emplace(module, command);
            EXPECT_TRUE(is_granted("main", module, command)) << module << "|" << command;
        }
    }
    EXPECT_EQ(expected.size(), 99U + 4U);
    std::set<std::pair<std::string, std::string>> table;
    for (const auto& grant : granted_commands()) table.emplace(grant.module, grant.command);
    EXPECT_EQ(table, expected);
}

TEST(Grants, EverythingElseIsRefused) {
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
        {"tray", "set_visible_"},
        {"unknown", "restart"},
    };
    for (const auto& [module, command] : refused)
        EXPECT_FALSE(is_granted("main", module, command)) << module << "|" << command;
    for (const auto& label : {"", "other", "Main", "main "}) {
        EXPECT_FALSE(is_granted(label, "app", "version")) << label;
        EXPECT_FALSE(is_granted(label, "process", "restart")) << label;
        EXPECT_FALSE(is_granted(label, "keyring", "get")) << label;
    }
}

TEST(CommandId, ParsesOnlyWellFormedIdentifiers) {
    struct Case {
        std::string text;
        std::optional<std::pair<std::string, std::string>> parsed;
    };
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
            EXPECT_EQ(id->text(), c.text);
        }
    }
}

// Runs one message through a router whose modules echo what they received.
class RouterTest : public ::testing::Test {
protected:
    RouterTest() {
        for (const auto* module : {"opener", "process", "app", "updater"}) {
            router.add_module(module, [this](Invocation call) {
                reached.push_back(call.id.text());
                if (call.id.command == "restart" || call.id.command == "open_url" || call.id.command == "version") {
                    call.respond.resolve(call.args);
                } else if (call.id.command == "check") {
                    // Dropped without an answer.
                } else {
                    call.respond.reject(unknown_command(call.id));
                }
            });
        }
    }

    Result<Json> send(std::string_view message, std::string_view window = "main") {
        std::optional<Result<Json>> answer;
        int answers = 0;
        router.dispatch(window, message, Responder([&](Result<Json> r) {
                            ++answers;
                            answer.emplace(std::move(r));
                        }));
        EXPECT_EQ(answers, 1) << message;
        if (!answer) return Error{"no answer"};
        return std::move(*answer);
    }

    Router router;
    std::vector<std::string> reached;
};

TEST_F(RouterTest, AnswersGrantedCommandsWithTheirArguments) {
    const auto answer = send(R"({"cmd":"plugin:opener|open_url","args":{"url":"tel:+81"}})");
    ASSERT_TRUE(answer.ok()) << answer.error();
    EXPECT_EQ(answer.value(), Json({{"url", "tel:+81"}}));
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
    const std::string huge_arg =
        R"({"cmd":"plugin:opener|open_url","args":{"url":")" + std::string(1 << 20, 'a') + "\"}}";
    const std::string deep =
        R"({"cmd":"plugin:app|version","args":{"a":)" + std::string(100, '[') + std::string(100, ']') + "}}";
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
        ASSERT_FALSE(answer.ok()) << c.message.substr(0, 80);
        EXPECT_TRUE(answer.error().starts_with(c.error)) << answer.error();
    }
    EXPECT_TRUE(reached.empty());
}

TEST_F(RouterTest, GrantedCommandsWithoutAHandlerFailAsUnknown) {
    for (const auto* message : {R"({"cmd":"plugin:tray|new","args":{}})", R"({"cmd":"plugin:tray|set_visible"})"}) {
        const auto answer = send(message);
        ASSERT_FALSE(answer.ok());
        EXPECT_TRUE(answer.error().starts_with("unknown command plugin:tray|")) << answer.error();
    }
}

TEST_F(RouterTest, OnlyTheMainWindowIsGranted) {
    const auto answer = send(R"({"cmd":"plugin:process|restart"})", "other");
    ASSERT_FALSE(answer.ok());
    EXPECT_EQ(answer.error(), "plugin:process|restart is not allowed in window \"other\"");
    EXPECT_TRUE(reached.empty());
}

TEST_F(RouterTest, ACommandDroppedWithoutAnswerStillAnswers) {
    const auto answer = send(R"({"cmd":"plugin:updater|check"})");
    ASSERT_FALSE(answer.ok());
    EXPECT_EQ(answer.error(), "the command ended without an answer");
}

TEST(Responder, AnswersOnceEvenWhenMovedAndAnsweredAgain) {
    int answers = 0;
    {
        Responder first([&](Result<Json>) { ++answers; });
        Responder second(std::move(first));
        second.resolve(1);
        second.reject("again");
    }
    EXPECT_EQ(answers, 1);
}

TEST(JsonText, InvalidUtf8IsReplacedNotThrown) {
    const Json value = std::string(
        "a\xff"
        "b");
    EXPECT_EQ(to_json_text(value),
              "\"a\xEF\xBF\xBD"
              "b\"");
}

}  // namespace
}  // namespace tenvo::ipc

namespace tenvo::ipc {
namespace {

TEST(Channel, ReadsOnlyWellFormedChannelArguments) {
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
    const std::vector<std::pair<std::uint32_t, Json>> expected{
        {7, {{"index", 0}, {"message", {{"event", "Started"}}}}},
        {7, {{"index", 1}, {"message", {{"event", "Finished"}}}}},
        {7, {{"end", true}, {"index", 2}}},
    };
    EXPECT_EQ(delivered, expected);
}

}  // namespace
}  // namespace tenvo::ipc
