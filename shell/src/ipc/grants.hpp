#pragma once
// The commands the client may call, per window. One table, fixed at build time.
#include <span>
#include <string_view>

namespace tenvo::ipc {

struct Grant {
    std::string_view module;
    std::string_view command;
};

// The label of the one window; every grant is for it.
inline constexpr std::string_view kMainWindow = "main";

// Every command granted to the main window, grouped by module.
std::span<const Grant> granted_commands() noexcept;

// Whether `window` may call `plugin:<module>|<command>`.
bool is_granted(std::string_view window, std::string_view module, std::string_view command) noexcept;

}  // namespace tenvo::ipc
