/*
 * Turns a keyring command name and the page's JSON arguments into a typed request. status needs
 * nothing; get and delete need a valid key; set also needs a string value of at most
 * kMaxValueBytes. Unknown commands are refused before any argument is read, and key errors from
 * key_argument pass through unchanged.
 */
#include "keyring/keyring_request.hpp"

namespace tenvo::keyring {
namespace {

// Explicit ASCII ranges keep the check independent of locale, so "tenvo_a.b@c" passes and "tenvo_a
// b" fails on the space.
bool key_character(char c) noexcept {
    return (c >= 'a' && c <= 'z') || (c >= 'A' && c <= 'Z') || (c >= '0' && c <= '9') || c == '_' || c == '.' ||
           c == ':' || c == '@' || c == '-';
}

Result<std::string> key_argument(std::string_view command, const ipc::Json& args) {
    const auto key = args.find("key");
    if (key == args.end() || !key->is_string()) {
        return Error{KeyringErrc::kBadArgument,
                     "keyring " + std::string(command) + " needs the argument `key` (a string)"};
    }
    const auto& text = key->get_ref<const std::string&>();
    if (!valid_key(text)) {
        return Error{KeyringErrc::kBadArgument,
                     "keyring: `key` must be \"tenvo_\" followed by 1 to 200 letters, digits or _ . : @ -"};
    }
    return text;
}

}  // namespace

bool valid_key(std::string_view key) noexcept {
    // The prefix is not counted in kMaxKeyNameLength, so a full key has 7 to 206 characters, and
    // "tenvo_" alone fails as an empty name.
    if (!key.starts_with(kKeyPrefix)) return false;
    const auto name = key.substr(kKeyPrefix.size());
    if (name.empty() || name.size() > kMaxKeyNameLength) return false;
    for (const char c : name) {
        if (!key_character(c)) return false;
    }
    return true;
}

Result<KeyringRequest> parse_keyring_request(std::string_view command, const ipc::Json& args) {
    if (command == "status") return KeyringRequest{KeyringStatus{}};
    if (command != "get" && command != "set" && command != "delete") {
        return Error{KeyringErrc::kUnknownCommand, "unknown command plugin:keyring|" + std::string(command)};
    }
    auto key = key_argument(command, args);
    if (!key) return std::move(key).error();
    if (command == "get") return KeyringRequest{GetSecret{std::move(key).value()}};
    if (command == "delete") return KeyringRequest{DeleteSecret{std::move(key).value()}};
    const auto value = args.find("value");
    if (value == args.end() || !value->is_string()) {
        return Error{KeyringErrc::kBadArgument, "keyring set needs the argument `value` (a string)"};
    }
    const auto& text = value->get_ref<const std::string&>();
    // The limit counts bytes of the string, so 65536 bytes pass and 65537 fail; the message never
    // includes the value.
    if (text.size() > kMaxValueBytes) return Error{KeyringErrc::kBadArgument, "keyring: `value` is longer than 64 KiB"};
    return KeyringRequest{SetSecret{std::move(key).value(), text}};
}

}  // namespace tenvo::keyring
