// What the keyring commands accept from the page, before anything reaches the keyring.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "keyring/keyring_request.hpp"

namespace tenvo::keyring {
namespace {

using ipc::Json;

// The cases show what the tests expect. A key starts with lowercase `tenvo_`, followed by 1 to 200
// characters from ASCII letters, digits and `-.:@_`. Uppercase prefixes, spaces, slashes,
// non-ASCII text, NUL and newlines are refused.
TEST(KeyringRequest, KeysAreTheClientsOwnNamesAndNothingElse) {
    struct Case {
        std::string key;
        bool valid;
    };
    const std::vector<Case> cases{
        {"tenvo_refresh_token", true},
        {"tenvo_saved_account_tokens_v1:user@example.com", true},
        {"tenvo_a", true},
        {"tenvo_A-Z.0:9@_", true},
        {"tenvo_" + std::string(200, 'k'), true},
        {"tenvo_" + std::string(201, 'k'), false},
        {"tenvo_", false},
        {"refresh_token", false},
        {"Tenvo_refresh_token", false},
        {" tenvo_refresh_token", false},
        {"tenvo_refresh token", false},
        {"tenvo_refresh/token", false},
        {"tenvo_トークン", false},
        {std::string("tenvo_a\0b", 9), false},
        {"tenvo_a\n", false},
        {"", false},
    };
    for (const auto& [key, valid] : cases) {
        EXPECT_EQ(valid_key(key), valid) << key;
        // `parse_keyring_request` must agree with `valid_key` for every case, so a `get` is
        // refused by the same rule.
        EXPECT_EQ(parse_keyring_request("get", {{"key", key}}).ok(), valid) << key;
    }
}

TEST(KeyringRequest, ArgumentsOfTheWrongShapeAreRefusedWithAReason) {
    struct Case {
        std::string command;
        Json args;
        std::string error_mentions;  // empty: accepted
    };
    // A value of exactly `kMaxValueBytes` bytes is accepted. One byte more is refused, with a
    // message naming 64 KiB.
    const std::string largest(kMaxValueBytes, 'v');
    const std::vector<Case> cases{
        {"status", Json::object(), ""},
        {"get", {{"key", "tenvo_x"}}, ""},
        {"delete", {{"key", "tenvo_x"}}, ""},
        {"set", {{"key", "tenvo_x"}, {"value", ""}}, ""},
        {"set", {{"key", "tenvo_x"}, {"value", largest}}, ""},
        {"set", {{"key", "tenvo_x"}, {"value", largest + "v"}}, "64 KiB"},
        {"set", {{"key", "tenvo_x"}}, "`value`"},
        {"set", {{"key", "tenvo_x"}, {"value", nullptr}}, "`value`"},
        {"set", {{"key", "tenvo_x"}, {"value", 42}}, "`value`"},
        {"set", {{"key", "tenvo_x"}, {"value", {{"token", "t"}}}}, "`value`"},
        {"set", {{"value", "v"}}, "`key`"},
        {"get", Json::object(), "`key`"},
        {"get", {{"key", 7}}, "`key`"},
        {"delete", {{"key", {"tenvo_x"}}}, "`key`"},
        {"delete", {{"key", "x"}}, "tenvo_"},
        {"list", Json::object(), "unknown command plugin:keyring|list"},
    };
    for (const auto& [command, args, error_mentions] : cases) {
        const auto parsed = parse_keyring_request(command, args);
        if (error_mentions.empty()) {
            EXPECT_TRUE(parsed.ok()) << command << " " << args.dump().substr(0, 80) << ": " << parsed.error();
        } else {
            ASSERT_FALSE(parsed.ok()) << command << " " << args.dump().substr(0, 80);
            EXPECT_NE(parsed.error().message().find(error_mentions), std::string::npos) << parsed.error();
            // Only the `list` case is an unknown command. Every other refusal is a bad argument,
            // including a key of the wrong type or a key without the prefix.
            EXPECT_TRUE(parsed.error().is(command == "list" ? KeyringErrc::kUnknownCommand : KeyringErrc::kBadArgument))
                << command;
        }
    }
}

TEST(KeyringRequest, AValueNeverAppearsInAnError) {
    // The tail `secret-refresh-token` is the marker searched for in each error message.
    const std::string secret = "eyJhbGciOi.secret-refresh-token";
    // The three cases are an invalid key beside a secret value, the secret used as the key itself,
    // and an oversized value starting with the secret. Errors must quote neither the key nor the
    // value.
    for (const auto& args : {Json{{"key", "bad key"}, {"value", secret}}, Json{{"key", secret}, {"value", secret}},
                             Json{{"key", "tenvo_x"}, {"value", secret + std::string(kMaxValueBytes, 'v')}}}) {
        const auto parsed = parse_keyring_request("set", args);
        ASSERT_FALSE(parsed.ok());
        EXPECT_EQ(parsed.error().message().find("secret-refresh-token"), std::string::npos) << parsed.error();
    }
}

}  // namespace
}  // namespace tenvo::keyring
