#pragma once
// Who may call what. The commands themselves are granted by registering them with the router;
// this is what holds beside that.
#include <string_view>

namespace tenvo::ipc {

// The label of the one window; every command is granted to it.
inline constexpr std::string_view kMainWindow = "main";

// Modules the client's runtime knows and this shell does not have (images, menus, resources,
// the tray). Their commands are refused as unknown rather than not allowed, so the page treats
// the feature as missing. Nothing here is granted.
bool is_absent_module(std::string_view module) noexcept;

}  // namespace tenvo::ipc
