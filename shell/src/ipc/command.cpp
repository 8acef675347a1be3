/*
 * Turns raw channel text into a validated request. The size is checked first, then a cheap scan
 * for nesting depth runs before JSON parsing. Next, `cmd` is split into module and command names.
 * `args` defaults to an empty object.
 */
#include "ipc/command.hpp"

#include <algorithm>

namespace tenvo::ipc {
namespace {

constexpr std::size_t kMaxNameLength = 64;

// Hyphens are allowed only where the caller permits them; parse_command_id permits them in module
// names only.
bool valid_name(std::string_view name, bool allow_hyphen) {
    if (name.empty() || name.size() > kMaxNameLength) return false;
    if (name.front() < 'a' || name.front() > 'z') return false;
    for (const char c : name) {
        const bool ok = (c >= 'a' && c <= 'z') || (c >= '0' && c <= '9') || c == '_' || (allow_hyphen && c == '-');
        if (!ok) return false;
    }
    return true;
}

// The deepest nesting of arrays and objects in JSON text, strings skipped; stops counting once
// past the limit.
int nesting_depth(std::string_view text) {
    // Backslash escapes are tracked so an escaped quote does not end a string, and brackets inside
    // strings are never counted.
    int depth = 0;
    int deepest = 0;
    bool in_string = false;
    bool escaped = false;
    for (const char c : text) {
        if (in_string) {
            if (escaped) {
                escaped = false;
            } else if (c == '\\') {
                escaped = true;
            } else if (c == '"') {
                in_string = false;
            }
            continue;
        }
        if (c == '"') {
            in_string = true;
        } else if (c == '[' || c == '{') {
            deepest = std::max(deepest, ++depth);
            // Returning as soon as the limit is passed still gives a value above kMaxNesting, so
            // the caller refuses the message without scanning the rest.
            if (deepest > kMaxNesting) return deepest;
        } else if (c == ']' || c == '}') {
            --depth;
        }
    }
    return deepest;
}

}  // namespace

// "plugin:fs|read_file" gives module "fs" and command "read_file". The split is at the first '|',
// so any later '|' ends up in the command name, which then fails valid_name.
Result<CommandId> parse_command_id(std::string_view text) {
    constexpr std::string_view kPrefix = "plugin:";
    if (!text.starts_with(kPrefix)) return Error{CommandErrc::kMalformed, "malformed command identifier"};
    text.remove_prefix(kPrefix.size());
    const auto bar = text.find('|');
    if (bar == std::string_view::npos) return Error{CommandErrc::kMalformed, "malformed command identifier"};
    const auto module = text.substr(0, bar);
    const auto command = text.substr(bar + 1);
    if (!valid_name(module, true) || !valid_name(command, false))
        return Error{CommandErrc::kMalformed, "malformed command identifier"};
    return CommandId{std::string(module), std::string(command)};
}

Result<Request> parse_request(std::string_view message) {
    if (message.size() > kMaxMessageBytes) return Error{CommandErrc::kMalformed, "message too large"};
    // Depth is checked before parsing so the JSON parser never descends into input deeper than
    // kMaxNesting.
    if (nesting_depth(message) > kMaxNesting) return Error{CommandErrc::kMalformed, "arguments nested too deeply"};
    // With exceptions disabled, a parse error yields a discarded value instead of throwing.
    Json parsed = Json::parse(message, nullptr, false);
    if (parsed.is_discarded() || !parsed.is_object()) return Error{CommandErrc::kMalformed, "malformed message"};
    const auto cmd = parsed.find("cmd");
    if (cmd == parsed.end() || !cmd->is_string()) return Error{CommandErrc::kMalformed, "malformed message"};
    auto id = parse_command_id(cmd->get_ref<const std::string&>());
    if (!id) return std::move(id).error();
    Json args = Json::object();
    // A null `args` is treated like an absent one and leaves the empty object.
    if (const auto given = parsed.find("args"); given != parsed.end() && !given->is_null()) {
        if (!given->is_object()) return Error{CommandErrc::kMalformed, "arguments must be a JSON object"};
        args = std::move(*given);
    }
    return Request{std::move(id).value(), std::move(args)};
}

std::string to_json_text(const Json& value) {
    // An indent of -1 means no whitespace, and replace turns invalid UTF-8 into U+FFFD instead of
    // throwing.
    return value.dump(-1, ' ', false, Json::error_handler_t::replace);
}

}  // namespace tenvo::ipc
