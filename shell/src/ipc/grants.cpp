#include "ipc/grants.hpp"

#include <algorithm>
#include <array>

namespace tenvo::ipc {
namespace {

// The default sets of the built-in modules, the opener's and the updater's, and the process
// module's restart alone: its exit is deliberately absent. Tray is granted but the shell
// registers no tray module, so those calls fail as unknown commands. The keyring's four commands
// are the shell's own addition to that set.
constexpr auto kGrants = std::to_array<Grant>({
    {"app", "version"},
    {"app", "name"},
    {"app", "identifier"},
    {"app", "bundle_type"},
    {"app", "register_listener"},
    {"app", "remove_listener"},
    {"app", "supports_multiple_windows"},
    {"app", "shell_version"},
    {"event", "listen"},
    {"event", "unlisten"},
    {"event", "emit"},
    {"event", "emit_to"},
    {"image", "new"},
    {"image", "from_bytes"},
    {"image", "from_path"},
    {"image", "rgba"},
    {"image", "size"},
    {"menu", "new"},
    {"menu", "append"},
    {"menu", "prepend"},
    {"menu", "insert"},
    {"menu", "remove"},
    {"menu", "remove_at"},
    {"menu", "items"},
    {"menu", "get"},
    {"menu", "popup"},
    {"menu", "create_default"},
    {"menu", "set_as_app_menu"},
    {"menu", "set_as_window_menu"},
    {"menu", "set_as_windows_menu_for_nsapp"},
    {"menu", "set_as_help_menu_for_nsapp"},
    {"menu", "is_enabled"},
    {"menu", "set_enabled"},
    {"menu", "set_accelerator"},
    {"menu", "is_checked"},
    {"menu", "set_checked"},
    {"menu", "set_icon"},
    {"menu", "text"},
    {"menu", "set_text"},
    {"keyring", "get"},
    {"keyring", "set"},
    {"keyring", "delete"},
    {"keyring", "status"},
    {"opener", "open_url"},
    {"opener", "reveal_item_in_dir"},
    {"path", "resolve_directory"},
    {"path", "resolve"},
    {"path", "normalize"},
    {"path", "join"},
    {"path", "dirname"},
    {"path", "extname"},
    {"path", "basename"},
    {"path", "is_absolute"},
    {"process", "restart"},
    {"resources", "close"},
    {"tray", "new"},
    {"tray", "get_by_id"},
    {"tray", "remove_by_id"},
    {"tray", "set_icon"},
    {"tray", "set_icon_as_template"},
    {"tray", "set_icon_with_as_template"},
    {"tray", "set_menu"},
    {"tray", "set_show_menu_on_left_click"},
    {"tray", "set_temp_dir_path"},
    {"tray", "set_title"},
    {"tray", "set_tooltip"},
    {"tray", "set_visible"},
    {"updater", "check"},
    {"updater", "download"},
    {"updater", "install"},
    {"updater", "download_and_install"},
    {"webview", "get_all_webviews"},
    {"webview", "webview_position"},
    {"webview", "webview_size"},
    {"webview", "internal_toggle_devtools"},
    {"window", "get_all_windows"},
    {"window", "title"},
    {"window", "theme"},
    {"window", "scale_factor"},
    {"window", "inner_position"},
    {"window", "outer_position"},
    {"window", "inner_size"},
    {"window", "outer_size"},
    {"window", "is_fullscreen"},
    {"window", "is_minimized"},
    {"window", "is_maximized"},
    {"window", "is_focused"},
    {"window", "is_decorated"},
    {"window", "is_resizable"},
    {"window", "is_maximizable"},
    {"window", "is_minimizable"},
    {"window", "is_closable"},
    {"window", "is_visible"},
    {"window", "is_enabled"},
    {"window", "is_always_on_top"},
    {"window", "current_monitor"},
    {"window", "primary_monitor"},
    {"window", "monitor_from_point"},
    {"window", "available_monitors"},
    {"window", "cursor_position"},
    {"window", "activity_name"},
    {"window", "scene_identifier"},
    {"window", "internal_toggle_maximize"},
});

constexpr bool unique() {
    for (std::size_t i = 0; i < kGrants.size(); ++i) {
        for (std::size_t j = i + 1; j < kGrants.size(); ++j) {
            if (kGrants[i].module == kGrants[j].module && kGrants[i].command == kGrants[j].command) return false;
        }
    }
    return true;
}
static_assert(kGrants.size() == 99 + 4);
static_assert(unique(), "a command is granted twice");

}  // namespace

std::span<const Grant> granted_commands() noexcept {
    return kGrants;
}

bool is_granted(std::string_view window, std::string_view module, std::string_view command) noexcept {
    if (window != kMainWindow) return false;
    return std::any_of(kGrants.begin(), kGrants.end(),
                       [&](const Grant& grant) { return grant.module == module && grant.command == command; });
}

}  // namespace tenvo::ipc
