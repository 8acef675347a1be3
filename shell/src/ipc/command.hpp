#pragma once
// What the page sends over the command channel: a command identifier and its arguments.
#include <nlohmann/json.hpp>

#include <cstddef>
#include <string>
#include <string_view>

#include "util/result.hpp"

namespace tenvo::ipc {

using Json = nlohmann::json;

// Why a command was not carried out.
enum class CommandErrc {
    kMalformed,       // the message or its command identifier cannot be read
    kNotAllowed,      // the calling window holds no grant for the command
    kUnknownCommand,  // no module implements the command
    kBadArgument,     // an argument is missing or of the wrong kind
    kUnavailable,     // something the command needs is not there (the window, a folder)
    kFailed,          // the command ran and did not succeed
    kNoAnswer,        // the handler ended without answering
};

// A message longer than this is refused before it is parsed.
inline constexpr std::size_t kMaxMessageBytes = std::size_t{256} * 1024;
// Arrays and objects nested deeper than this are refused, so that nothing that walks a value
// can run out of stack.
inline constexpr int kMaxNesting = 64;

struct CommandId {
    std::string module;
    std::string command;

    [[nodiscard]] std::string text() const { return "plugin:" + module + "|" + command; }
};

// `plugin:<module>|<command>`, each name a lower-case letter followed by at most 63 lower-case
// letters, digits, `_` or `-`.
Result<CommandId> parse_command_id(std::string_view text);

struct Request {
    CommandId id;
    Json args;  // always an object
};

// The channel's message: JSON text of an object with `cmd` (the identifier) and `args` (an
// object; absent or null means no arguments).
Result<Request> parse_request(std::string_view message);

// Compact JSON text; invalid UTF-8 in strings becomes replacement characters instead of failing.
std::string to_json_text(const Json& value);

}  // namespace tenvo::ipc
