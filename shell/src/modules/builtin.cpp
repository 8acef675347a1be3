// The built-in modules: read-only queries about the app, the window and the web view, path
// arithmetic, and events between the page and the shell. Menus, images and resources are not
// part of this shell.
#include <gtk/gtk.h>
#include <webkit2/webkit2.h>

#include <unistd.h>
#include <algorithm>
#include <cstdint>
#include <map>
#include <memory>
#include <vector>

#include "app/shell_window.hpp"
#include "ipc/path_ops.hpp"
#include "modules/modules.hpp"

namespace tenvo::modules {
namespace {

using ipc::Invocation;
using ipc::Json;

// The string argument `name`, or null when it is missing or not a string.
const std::string* string_arg(const Json& args, const char* name) {
    const auto it = args.find(name);
    return it != args.end() && it->is_string() ? &it->get_ref<const std::string&>() : nullptr;
}

bool string_list_arg(const Json& args, const char* name, std::vector<std::string>& out) {
    const auto it = args.find(name);
    if (it == args.end() || !it->is_array()) return false;
    for (const auto& item : *it) {
        if (!item.is_string()) return false;
        out.push_back(item.get<std::string>());
    }
    return true;
}

std::string missing(const Invocation& call, const char* what) {
    return call.id.command + " needs the argument " + what;
}

// --- path ---------------------------------------------------------------------------------

std::string current_directory() {
    std::vector<char> buffer(4096);
    if (getcwd(buffer.data(), buffer.size()) == nullptr) return g_get_home_dir();
    return buffer.data();
}

// The directories `resolve_directory` knows, by name.
Result<std::string> directory_named(std::string_view name) {
    const std::string app_id(app::kIdentifier);
    const auto special = [](GUserDirectory which) -> Result<std::string> {
        const gchar* dir = g_get_user_special_dir(which);
        if (dir == nullptr) return Error{"the desktop defines no such folder"};
        return std::string(dir);
    };
    if (name == "home") return std::string(g_get_home_dir());
    if (name == "temp") return std::string(g_get_tmp_dir());
    if (name == "cache") return std::string(g_get_user_cache_dir());
    if (name == "config") return std::string(g_get_user_config_dir());
    if (name == "data" || name == "localData") return std::string(g_get_user_data_dir());
    if (name == "runtime") return std::string(g_get_user_runtime_dir());
    if (name == "appCache") return std::string(g_get_user_cache_dir()) + "/" + app_id;
    if (name == "appConfig") return std::string(g_get_user_config_dir()) + "/" + app_id;
    if (name == "appData" || name == "appLocalData") return std::string(g_get_user_data_dir()) + "/" + app_id;
    if (name == "appLog") return std::string(g_get_user_data_dir()) + "/" + app_id + "/logs";
    if (name == "desktop") return special(G_USER_DIRECTORY_DESKTOP);
    if (name == "document") return special(G_USER_DIRECTORY_DOCUMENTS);
    if (name == "download") return special(G_USER_DIRECTORY_DOWNLOAD);
    if (name == "audio") return special(G_USER_DIRECTORY_MUSIC);
    if (name == "picture") return special(G_USER_DIRECTORY_PICTURES);
    if (name == "public") return special(G_USER_DIRECTORY_PUBLIC_SHARE);
    if (name == "template") return special(G_USER_DIRECTORY_TEMPLATES);
    if (name == "video") return special(G_USER_DIRECTORY_VIDEOS);
    return Error{"unknown directory \"" + std::string(name) + "\""};
}

void path_module(Invocation call) {
    namespace path = ipc::path;
    const auto& command = call.id.command;
    if (command == "resolve_directory") {
        const auto* name = string_arg(call.args, "directory");
        if (name == nullptr) return call.respond.reject(missing(call, "`directory` (a string)"));
        auto dir = directory_named(*name);
        if (!dir) return call.respond.reject(dir.error());
        const auto* sub = string_arg(call.args, "path");
        const std::vector<std::string> parts{dir.value(), sub != nullptr ? *sub : ""};
        return call.respond.resolve(path::join(parts));
    }
    if (command == "resolve" || command == "join") {
        std::vector<std::string> parts;
        if (!string_list_arg(call.args, "paths", parts)) return call.respond.reject(missing(call, "`paths` (strings)"));
        return call.respond.resolve(command == "join" ? path::join(parts) : path::resolve(parts, current_directory()));
    }
    const auto* given = string_arg(call.args, "path");
    if (given == nullptr) {
        const bool known = command == "normalize" || command == "dirname" || command == "extname" ||
                           command == "basename" || command == "is_absolute";
        return call.respond.reject(known ? missing(call, "`path` (a string)") : ipc::unknown_command(call.id));
    }
    if (command == "normalize") return call.respond.resolve(path::normalize(*given));
    if (command == "dirname") return call.respond.resolve(path::dirname(*given));
    if (command == "extname") return call.respond.resolve(path::extname(*given));
    if (command == "is_absolute") return call.respond.resolve(path::is_absolute(*given));
    if (command == "basename") {
        const auto* ext = string_arg(call.args, "ext");
        return call.respond.resolve(path::basename(*given, ext != nullptr ? *ext : ""));
    }
    call.respond.reject(ipc::unknown_command(call.id));
}

// --- event --------------------------------------------------------------------------------

bool valid_event_name(std::string_view name) {
    if (name.empty() || name.size() > 128) return false;
    return std::all_of(name.begin(), name.end(), [](char c) {
        return g_ascii_isalnum(c) || c == '-' || c == '/' || c == ':' || c == '_' || c == '.';
    });
}

// Listeners the page registered, by event name: listener id → page callback id.
struct EventHub {
    std::map<std::string, std::map<std::uint32_t, std::uint32_t>, std::less<>> listeners;
    std::uint32_t next_id = 1;
};

void event_module(Invocation call, EventHub& hub, const ShellHost& host) {
    const auto& command = call.id.command;
    const auto* event = string_arg(call.args, "event");
    if (event == nullptr || !valid_event_name(*event)) {
        const bool known = command == "listen" || command == "unlisten" || command == "emit" || command == "emit_to";
        return call.respond.reject(known ? missing(call, "`event` (letters, digits, '-', '/', ':', '_' or '.')")
                                         : ipc::unknown_command(call.id));
    }
    if (command == "listen") {
        const auto handler = call.args.find("handler");
        if (handler == call.args.end() || !handler->is_number_unsigned() || handler->get<std::uint64_t>() == 0 ||
            handler->get<std::uint64_t>() > UINT32_MAX) {
            return call.respond.reject(missing(call, "`handler` (a callback id)"));
        }
        const auto id = hub.next_id++;
        hub.listeners[*event][id] = handler->get<std::uint32_t>();
        return call.respond.resolve(id);
    }
    if (command == "unlisten") {
        const auto id = call.args.find("eventId");
        if (id == call.args.end() || !id->is_number_unsigned()) return call.respond.reject(missing(call, "`eventId`"));
        if (const auto listeners = hub.listeners.find(*event); listeners != hub.listeners.end()) {
            listeners->second.erase(static_cast<std::uint32_t>(id->get<std::uint64_t>()));
            if (listeners->second.empty()) hub.listeners.erase(listeners);
        }
        return call.respond.resolve(nullptr);
    }
    if (command == "emit" || command == "emit_to") {
        if (command == "emit_to") {
            const auto* target = string_arg(call.args, "target");
            if (target == nullptr) return call.respond.reject(missing(call, "`target` (a window label)"));
            if (host.window == nullptr || *target != host.window->label()) return call.respond.resolve(nullptr);
        }
        const auto payload = call.args.find("payload");
        const auto listeners = hub.listeners.find(*event);
        if (listeners != hub.listeners.end() && host.window != nullptr) {
            for (const auto& [id, callback] : listeners->second) {
                host.window->deliver(
                    callback,
                    Json{{"event", *event}, {"id", id}, {"payload", payload != call.args.end() ? *payload : Json()}});
            }
        }
        return call.respond.resolve(nullptr);
    }
    call.respond.reject(ipc::unknown_command(call.id));
}

// --- window and webview -------------------------------------------------------------------

Json size_json(int width, int height) {
    return {{"width", width}, {"height", height}};
}
Json position_json(int x, int y) {
    return {{"x", x}, {"y", y}};
}

Json monitor_json(GdkMonitor* monitor) {
    if (monitor == nullptr) return nullptr;
    GdkRectangle geometry{};
    GdkRectangle work{};
    gdk_monitor_get_geometry(monitor, &geometry);
    gdk_monitor_get_workarea(monitor, &work);
    const int scale = gdk_monitor_get_scale_factor(monitor);
    const char* model = gdk_monitor_get_model(monitor);
    return {{"name", model != nullptr ? Json(model) : Json()},
            {"size", size_json(geometry.width * scale, geometry.height * scale)},
            {"position", position_json(geometry.x * scale, geometry.y * scale)},
            {"scaleFactor", scale},
            {"workArea",
             {{"size", size_json(work.width * scale, work.height * scale)},
              {"position", position_json(work.x * scale, work.y * scale)}}}};
}

bool prefers_dark() {
    GtkSettings* settings = gtk_settings_get_default();
    if (settings == nullptr) return false;
    gboolean dark = FALSE;
    gchar* theme = nullptr;
    g_object_get(settings, "gtk-application-prefer-dark-theme", &dark, "gtk-theme-name", &theme, nullptr);
    gchar* lower = theme != nullptr ? g_ascii_strdown(theme, -1) : nullptr;
    const bool dark_theme = lower != nullptr && g_str_has_suffix(lower, "-dark");
    g_free(lower);
    g_free(theme);
    return dark != FALSE || dark_theme;
}

void window_module(Invocation call, const ShellHost& host) {
    if (host.window == nullptr) return call.respond.reject("the window is not open");
    if (const auto* label = string_arg(call.args, "label"); label != nullptr && *label != host.window->label()) {
        return call.respond.reject("no window labelled \"" + *label + "\"");
    }
    GtkWindow* window = host.window->window();
    GtkWidget* widget = GTK_WIDGET(window);
    GdkWindow* surface = gtk_widget_get_window(widget);
    const auto& record = host.window->record();
    const int scale = gtk_widget_get_scale_factor(widget);
    const GdkWindowState state = surface != nullptr ? gdk_window_get_state(surface) : GdkWindowState{};
    GdkDisplay* display = gtk_widget_get_display(widget);
    const auto& command = call.id.command;

    if (command == "get_all_windows") return call.respond.resolve(Json::array({host.window->label()}));
    if (command == "title") return call.respond.resolve(gtk_window_get_title(window));
    if (command == "theme") return call.respond.resolve(prefers_dark() ? "dark" : "light");
    if (command == "scale_factor") return call.respond.resolve(scale);
    if (command == "inner_position" || command == "outer_position") {
        int x = 0;
        int y = 0;
        if (surface != nullptr && command == "inner_position") {
            gdk_window_get_origin(surface, &x, &y);
        } else if (surface != nullptr) {
            GdkRectangle frame{};
            gdk_window_get_frame_extents(surface, &frame);
            x = frame.x;
            y = frame.y;
        }
        return call.respond.resolve(position_json(x * scale, y * scale));
    }
    if (command == "inner_size") {
        int width = 0;
        int height = 0;
        gtk_window_get_size(window, &width, &height);
        return call.respond.resolve(size_json(width * scale, height * scale));
    }
    if (command == "outer_size") {
        GdkRectangle frame{};
        if (surface != nullptr) gdk_window_get_frame_extents(surface, &frame);
        return call.respond.resolve(size_json(frame.width * scale, frame.height * scale));
    }
    if (command == "is_fullscreen") return call.respond.resolve((state & GDK_WINDOW_STATE_FULLSCREEN) != 0);
    if (command == "is_minimized") return call.respond.resolve((state & GDK_WINDOW_STATE_ICONIFIED) != 0);
    if (command == "is_maximized") return call.respond.resolve(gtk_window_is_maximized(window) != FALSE);
    if (command == "is_focused") return call.respond.resolve(gtk_window_is_active(window) != FALSE);
    if (command == "is_decorated") return call.respond.resolve(gtk_window_get_decorated(window) != FALSE);
    if (command == "is_resizable") return call.respond.resolve(gtk_window_get_resizable(window) != FALSE);
    if (command == "is_maximizable") {
        return call.respond.resolve(record.maximizable && gtk_window_get_resizable(window) != FALSE);
    }
    if (command == "is_minimizable") return call.respond.resolve(record.minimizable);
    if (command == "is_closable") return call.respond.resolve(gtk_window_get_deletable(window) != FALSE);
    if (command == "is_visible") return call.respond.resolve(gtk_widget_get_visible(widget) != FALSE);
    if (command == "is_enabled") return call.respond.resolve(gtk_widget_is_sensitive(widget) != FALSE);
    if (command == "is_always_on_top") return call.respond.resolve(record.always_on_top);
    if (command == "current_monitor") {
        return call.respond.resolve(
            monitor_json(surface != nullptr ? gdk_display_get_monitor_at_window(display, surface) : nullptr));
    }
    if (command == "primary_monitor")
        return call.respond.resolve(monitor_json(gdk_display_get_primary_monitor(display)));
    if (command == "available_monitors") {
        Json monitors = Json::array();
        for (int i = 0; i < gdk_display_get_n_monitors(display); ++i) {
            monitors.push_back(monitor_json(gdk_display_get_monitor(display, i)));
        }
        return call.respond.resolve(std::move(monitors));
    }
    if (command == "monitor_from_point") {
        const auto x = call.args.find("x");
        const auto y = call.args.find("y");
        if (x == call.args.end() || y == call.args.end() || !x->is_number() || !y->is_number()) {
            return call.respond.reject(missing(call, "`x` and `y` (numbers)"));
        }
        const auto logical = [scale](const Json& v) { return static_cast<int>(v.get<double>() / scale); };
        for (int i = 0; i < gdk_display_get_n_monitors(display); ++i) {
            GdkMonitor* monitor = gdk_display_get_monitor(display, i);
            GdkRectangle geometry{};
            gdk_monitor_get_geometry(monitor, &geometry);
            const int px = logical(*x);
            const int py = logical(*y);
            if (px >= geometry.x && px < geometry.x + geometry.width && py >= geometry.y &&
                py < geometry.y + geometry.height) {
                return call.respond.resolve(monitor_json(monitor));
            }
        }
        return call.respond.resolve(nullptr);
    }
    if (command == "cursor_position") {
        GdkSeat* seat = gdk_display_get_default_seat(display);
        GdkDevice* pointer = seat != nullptr ? gdk_seat_get_pointer(seat) : nullptr;
        int x = 0;
        int y = 0;
        if (pointer != nullptr) gdk_device_get_position(pointer, nullptr, &x, &y);
        return call.respond.resolve(position_json(x * scale, y * scale));
    }
    if (command == "activity_name" || command == "scene_identifier") {
        return call.respond.reject(command + " exists only on mobile systems");
    }
    if (command == "internal_toggle_maximize") {
        if (record.maximizable && gtk_window_get_resizable(window) != FALSE) {
            if (gtk_window_is_maximized(window) != FALSE) {
                gtk_window_unmaximize(window);
            } else {
                gtk_window_maximize(window);
            }
        }
        return call.respond.resolve(nullptr);
    }
    call.respond.reject(ipc::unknown_command(call.id));
}

void webview_module(Invocation call, const ShellHost& host) {
    if (host.window == nullptr) return call.respond.reject("the window is not open");
    if (const auto* label = string_arg(call.args, "label"); label != nullptr && *label != host.window->label()) {
        return call.respond.reject("no web view labelled \"" + *label + "\"");
    }
    GtkWidget* view = GTK_WIDGET(host.window->web_view());
    const int scale = gtk_widget_get_scale_factor(view);
    GtkAllocation allocation{};
    gtk_widget_get_allocation(view, &allocation);
    const auto& command = call.id.command;
    if (command == "get_all_webviews") {
        const std::string label(host.window->label());
        return call.respond.resolve(Json::array({{{"label", label}, {"windowLabel", label}}}));
    }
    if (command == "webview_position")
        return call.respond.resolve(position_json(allocation.x * scale, allocation.y * scale));
    if (command == "webview_size") {
        return call.respond.resolve(size_json(allocation.width * scale, allocation.height * scale));
    }
    if (command == "internal_toggle_devtools") {
        if (!app::kLoadFromDevServer) return call.respond.reject("developer tools are not part of this build");
        WebKitWebInspector* inspector = webkit_web_view_get_inspector(host.window->web_view());
        if (webkit_web_inspector_get_web_view(inspector) != nullptr) {
            webkit_web_inspector_close(inspector);
        } else {
            webkit_web_inspector_show(inspector);
        }
        return call.respond.resolve(nullptr);
    }
    call.respond.reject(ipc::unknown_command(call.id));
}

// --- app ----------------------------------------------------------------------------------

void app_module(Invocation call, EventHub& hub) {
    const auto& command = call.id.command;
    if (command == "version") return call.respond.resolve(app::kVersion);
    if (command == "name") return call.respond.resolve(app::kProductName);
    if (command == "identifier") return call.respond.resolve(app::kIdentifier);
    // The shell runs from wherever it was installed; it knows of no package format.
    if (command == "bundle_type") return call.respond.resolve(nullptr);
    if (command == "supports_multiple_windows") return call.respond.resolve(false);
    if (command == "shell_version") {
        const std::string webkit = std::to_string(webkit_get_major_version()) + "." +
                                   std::to_string(webkit_get_minor_version()) + "." +
                                   std::to_string(webkit_get_micro_version());
        return call.respond.resolve(Json{{"shell", app::kVersion}, {"webkit", webkit}});
    }
    // The desktop has no application-level events (such as a back button); listeners are
    // accepted and never called.
    if (command == "register_listener") return call.respond.resolve(hub.next_id++);
    if (command == "remove_listener") return call.respond.resolve(nullptr);
    call.respond.reject(ipc::unknown_command(call.id));
}

void not_supported(Invocation call) {
    call.respond.reject(call.id.text() + " is not supported: this shell has no " + call.id.module + " module");
}

}  // namespace

void register_builtin_modules(ipc::Router& router, ShellHost& host) {
    auto hub = std::make_shared<EventHub>();
    router.add_module("path", &path_module);
    router.add_module("event", [hub, &host](Invocation call) { event_module(std::move(call), *hub, host); });
    router.add_module("window", [&host](Invocation call) { window_module(std::move(call), host); });
    router.add_module("webview", [&host](Invocation call) { webview_module(std::move(call), host); });
    router.add_module("app", [hub](Invocation call) { app_module(std::move(call), *hub); });
    router.add_module("resources", &not_supported);
    router.add_module("image", &not_supported);
    router.add_module("menu", &not_supported);
}

}  // namespace tenvo::modules
