#pragma once
// Reading a command's arguments, shared by the built-in modules.
#include <string>
#include <vector>

#include "ipc/router.hpp"

namespace tenvo::modules {

// The string argument `name`, or null when it is missing or not a string.
inline const std::string* string_arg(const ipc::Json& args, const char* name) {
    const auto it = args.find(name);
    return it != args.end() && it->is_string() ? &it->get_ref<const std::string&>() : nullptr;
}

// The strings of the array argument `name`; false when it is missing or holds anything else.
inline bool string_list_arg(const ipc::Json& args, const char* name, std::vector<std::string>& out) {
    const auto it = args.find(name);
    if (it == args.end() || !it->is_array()) return false;
    for (const auto& item : *it) {
        if (!item.is_string()) return false;
        out.push_back(item.get<std::string>());
    }
    return true;
}

// Refuses the call for a missing or malformed argument.
inline void reject_missing(ipc::Invocation& call, const char* what) {
    call.respond.reject(ipc::CommandErrc::kBadArgument, call.id.command + " needs the argument " + what);
}

}  // namespace tenvo::modules
