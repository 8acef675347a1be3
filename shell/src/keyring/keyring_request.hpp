#pragma once
// The keyring commands' arguments, checked before anything reaches the Secret Service.
#include <cstddef>
#include <string>
#include <string_view>
#include <variant>

#include "ipc/command.hpp"
#include "util/result.hpp"

namespace tenvo::keyring {

// The error every keyring command answers with when no usable Secret Service is reachable.
inline constexpr std::string_view kUnavailable = "KEYRING_UNAVAILABLE";

enum class KeyringErrc {
    kBadArgument,     // a key or value the keyring does not take
    kUnknownCommand,  // not one of get, set, delete and status
    kNoService,       // no usable Secret Service (the message is kUnavailable)
};

inline constexpr std::string_view kKeyPrefix = "tenvo_";
inline constexpr std::size_t kMaxKeyNameLength = 200;  // after the prefix
inline constexpr std::size_t kMaxValueBytes = std::size_t{64} * 1024;

struct GetSecret {
    std::string key;
};
struct SetSecret {
    std::string key;
    std::string value;
};
struct DeleteSecret {
    std::string key;
};
struct KeyringStatus {};

using KeyringRequest = std::variant<GetSecret, SetSecret, DeleteSecret, KeyringStatus>;

// `tenvo_` followed by 1 to 200 ASCII letters, digits or `_ . : @ -`.
bool valid_key(std::string_view key) noexcept;

// The request for `command` (get, set, delete, status) with the page's arguments, or the error
// text the page gets. Values never appear in error texts.
Result<KeyringRequest> parse_keyring_request(std::string_view command, const ipc::Json& args);

}  // namespace tenvo::keyring
