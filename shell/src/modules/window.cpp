// plugin:window: read-only queries about the one window, and the maximise toggle its title bar
// offers. Sizes and positions are in device pixels.
#include <gtk/gtk.h>

#include <array>
#include <type_traits>

#include "app/shell_window.hpp"
#include "modules/args.hpp"
#include "modules/geometry_json.hpp"
#include "modules/modules.hpp"
#include "util/gobject_ptr.hpp"

namespace tenvo::modules {
namespace {

using ipc::Invocation;
using ipc::Json;

// Keeps a reference to the shell host, which therefore has to outlive the registered module.
struct WindowHost {
    explicit WindowHost(const ShellHost& shell) : host(shell) {}
    const ShellHost& host;
};

// What every window command reads, taken once the call is known to be for the open window.
struct WindowView {
    GtkWindow* window;
    GtkWidget* widget;
    GdkWindow* surface;  // null until the window is realised
    GdkDisplay* display;
    // Flags read from the window record, not from GTK, such as maximizable, minimizable and always
    // on top.
    const app::WindowRecord& record;
    // GTK reports logical units; every size and position is multiplied by this to give device
    // pixels.
    int scale;

    // Before realisation the state is empty, so each flag test on it yields false.
    [[nodiscard]] GdkWindowState state() const {
        return surface != nullptr ? gdk_window_get_state(surface) : GdkWindowState{};
    }
    // Both the record's flag and GTK resizability are required, so a window that is not resizable
    // reports false and toggle_maximize leaves it alone.
    [[nodiscard]] bool maximizable() const { return record.maximizable && gtk_window_get_resizable(window) != FALSE; }
};

// Dark if the application-level preference is set or the theme name ends in "-dark" in any case:
// "Adwaita-Dark" lowercases to "adwaita-dark". Without GTK settings the answer is light.
bool prefers_dark() {
    GtkSettings* settings = gtk_settings_get_default();
    if (settings == nullptr) return false;
    gboolean dark = FALSE;
    gchar* theme_name = nullptr;
    g_object_get(settings, "gtk-application-prefer-dark-theme", &dark, "gtk-theme-name", &theme_name, nullptr);
    const GCharPtr theme(theme_name);
    const GCharPtr lower(theme ? g_ascii_strdown(theme.get(), -1) : nullptr);
    const bool dark_theme = lower && g_str_has_suffix(lower.get(), "-dark");
    return dark != FALSE || dark_theme;
}

// Refuses calls while no window is open or for another label, then answers with `query`, a
// function of the view and the call that gives the answer's value or, when it can fail, a
// Result of it.
template <auto query>
void on_window(WindowHost& module, Invocation call) {
    const ShellHost& host = module.host;
    // No label means the open window; a given label must match it, otherwise the call is rejected
    // as unavailable.
    if (host.window == nullptr) return call.respond.reject(ipc::CommandErrc::kUnavailable, "the window is not open");
    if (const auto* label = string_arg(call.args, "label"); label != nullptr && *label != host.window->label()) {
        return call.respond.reject(ipc::CommandErrc::kUnavailable, "no window labelled \"" + *label + "\"");
    }
    GtkWindow* window = host.window->window();
    GtkWidget* widget = GTK_WIDGET(window);
    const WindowView view{window,
                          widget,
                          gtk_widget_get_window(widget),
                          gtk_widget_get_display(widget),
                          host.window->record(),
                          gtk_widget_get_scale_factor(widget)};
    // Picked at compile time for each query: one that returns Result<Json> goes through answer,
    // and one that returns plain Json goes through resolve.
    if constexpr (std::is_same_v<decltype(query(view, call)), Result<Json>>) {
        call.respond.answer(query(view, call));
    } else {
        call.respond.resolve(query(view, call));
    }
}

// Reads the origin of the window's own surface, without the frame; an unrealised window reports
// 0,0.
Json inner_position(const WindowView& view, const Invocation& /*call*/) {
    int x = 0;
    int y = 0;
    if (view.surface != nullptr) gdk_window_get_origin(view.surface, &x, &y);
    return position_json(x * view.scale, y * view.scale);
}

// The frame extents include the window manager's decorations; an unrealised window reports 0,0.
Json outer_position(const WindowView& view, const Invocation& /*call*/) {
    GdkRectangle frame{};
    if (view.surface != nullptr) gdk_window_get_frame_extents(view.surface, &frame);
    return position_json(frame.x * view.scale, frame.y * view.scale);
}

// gtk_window_get_size needs no surface, so this gives a size even before realisation.
Json inner_size(const WindowView& view, const Invocation& /*call*/) {
    int width = 0;
    int height = 0;
    gtk_window_get_size(view.window, &width, &height);
    return size_json(width * view.scale, height * view.scale);
}

Json outer_size(const WindowView& view, const Invocation& /*call*/) {
    GdkRectangle frame{};
    if (view.surface != nullptr) gdk_window_get_frame_extents(view.surface, &frame);
    return size_json(frame.width * view.scale, frame.height * view.scale);
}

// One entry per monitor, in the display's own order.
Json available_monitors(const WindowView& view, const Invocation& /*call*/) {
    Json monitors = Json::array();
    for (int i = 0; i < gdk_display_get_n_monitors(view.display); ++i) {
        monitors.push_back(monitor_json(gdk_display_get_monitor(view.display, i)));
    }
    return monitors;
}

// Uses the pointer of the default seat; without a seat or pointer it reports 0,0.
Json cursor_position(const WindowView& view, const Invocation& /*call*/) {
    GdkSeat* seat = gdk_display_get_default_seat(view.display);
    GdkDevice* pointer = seat != nullptr ? gdk_seat_get_pointer(seat) : nullptr;
    int x = 0;
    int y = 0;
    if (pointer != nullptr) gdk_device_get_position(pointer, nullptr, &x, &y);
    return position_json(x * view.scale, y * view.scale);
}

// `x` and `y` arrive in device pixels, are divided by the scale and truncated: 3001 at scale 2
// becomes 1500. Monitor rectangles are half-open, so one at x 0 with width 1920 holds 1919 but not
// 1920. The first matching monitor wins, and a point on none gives null.
Result<Json> monitor_from_point(const WindowView& view, const Invocation& call) {
    const auto x = call.args.find("x");
    const auto y = call.args.find("y");
    if (x == call.args.end() || y == call.args.end() || !x->is_number() || !y->is_number()) {
        return Error{ipc::CommandErrc::kBadArgument, call.id.command + " needs the argument `x` and `y` (numbers)"};
    }
    const auto logical = [&view](const Json& v) { return static_cast<int>(v.get<double>() / view.scale); };
    const int px = logical(*x);
    const int py = logical(*y);
    for (int i = 0; i < gdk_display_get_n_monitors(view.display); ++i) {
        GdkMonitor* monitor = gdk_display_get_monitor(view.display, i);
        GdkRectangle geometry{};
        gdk_monitor_get_geometry(monitor, &geometry);
        if (px >= geometry.x && px < geometry.x + geometry.width && py >= geometry.y &&
            py < geometry.y + geometry.height) {
            return monitor_json(monitor);
        }
    }
    return Json(nullptr);
}

// Always fails: these commands have no meaning on this platform.
Result<Json> mobile_only(const WindowView& /*view*/, const Invocation& call) {
    return Error{ipc::CommandErrc::kUnavailable, call.id.command + " exists only on mobile systems"};
}

// Flips between maximised and restored only when view.maximizable() holds, otherwise does nothing;
// both cases answer null.
Json toggle_maximize(const WindowView& view, const Invocation& /*call*/) {
    if (view.maximizable()) {
        if (gtk_window_is_maximized(view.window) != FALSE) {
            gtk_window_unmaximize(view.window);
        } else {
            gtk_window_maximize(view.window);
        }
    }
    return nullptr;
}

// The unary + turns each captureless lambda into a function pointer, which is what lets it be the
// `query` template argument of on_window.
constexpr auto kCommands = std::to_array<ipc::Command<WindowHost>>({
    {"get_all_windows", &on_window<+[](const WindowView& v, const Invocation&) -> Json {
         // The one open window's label, as a single-element array.
         return Json::array({std::string(v.record.label)});
     }>},
    {"title",
     &on_window<+[](const WindowView& v, const Invocation&) -> Json { return gtk_window_get_title(v.window); }>},
    {"theme",
     &on_window<+[](const WindowView&, const Invocation&) -> Json { return prefers_dark() ? "dark" : "light"; }>},
    {"scale_factor", &on_window<+[](const WindowView& v, const Invocation&) -> Json { return v.scale; }>},
    {"inner_position", &on_window<&inner_position>},
    {"outer_position", &on_window<&outer_position>},
    {"inner_size", &on_window<&inner_size>},
    {"outer_size", &on_window<&outer_size>},
    {"is_fullscreen", &on_window<+[](const WindowView& v, const Invocation&) -> Json {
         // Reads the surface state, so this stays false before the window is realised.
         return (v.state() & GDK_WINDOW_STATE_FULLSCREEN) != 0;
     }>},
    {"is_minimized", &on_window<+[](const WindowView& v, const Invocation&) -> Json {
         return (v.state() & GDK_WINDOW_STATE_ICONIFIED) != 0;
     }>},
    {"is_maximized", &on_window<+[](const WindowView& v, const Invocation&) -> Json {
         return gtk_window_is_maximized(v.window) != FALSE;
     }>},
    {"is_focused", &on_window<+[](const WindowView& v, const Invocation&) -> Json {
         return gtk_window_is_active(v.window) != FALSE;
     }>},
    {"is_decorated", &on_window<+[](const WindowView& v, const Invocation&) -> Json {
         return gtk_window_get_decorated(v.window) != FALSE;
     }>},
    {"is_resizable", &on_window<+[](const WindowView& v, const Invocation&) -> Json {
         return gtk_window_get_resizable(v.window) != FALSE;
     }>},
    {"is_maximizable", &on_window<+[](const WindowView& v, const Invocation&) -> Json { return v.maximizable(); }>},
    {"is_minimizable",
     &on_window<+[](const WindowView& v, const Invocation&) -> Json { return v.record.minimizable; }>},
    {"is_closable", &on_window<+[](const WindowView& v, const Invocation&) -> Json {
         return gtk_window_get_deletable(v.window) != FALSE;
     }>},
    {"is_visible", &on_window<+[](const WindowView& v, const Invocation&) -> Json {
         return gtk_widget_get_visible(v.widget) != FALSE;
     }>},
    {"is_enabled", &on_window<+[](const WindowView& v, const Invocation&) -> Json {
         return gtk_widget_is_sensitive(v.widget) != FALSE;
     }>},
    {"is_always_on_top",
     &on_window<+[](const WindowView& v, const Invocation&) -> Json { return v.record.always_on_top; }>},
    {"current_monitor", &on_window<+[](const WindowView& v, const Invocation&) -> Json {
         // With no surface yet, null is passed to monitor_json in place of a monitor.
         return monitor_json(v.surface != nullptr ? gdk_display_get_monitor_at_window(v.display, v.surface) : nullptr);
     }>},
    {"primary_monitor", &on_window<+[](const WindowView& v, const Invocation&) -> Json {
         return monitor_json(gdk_display_get_primary_monitor(v.display));
     }>},
    {"monitor_from_point", &on_window<&monitor_from_point>},
    {"available_monitors", &on_window<&available_monitors>},
    {"cursor_position", &on_window<&cursor_position>},
    {"activity_name", &on_window<&mobile_only>},
    {"scene_identifier", &on_window<&mobile_only>},
    {"internal_toggle_maximize", &on_window<&toggle_maximize>},
});
// A duplicate command name fails the build here.
static_assert(ipc::unique_names(kCommands));

}  // namespace

// The commands are registered under the module name "window".
void register_window(ipc::Router& router, const ShellHost& host) {
    router.add_module("window", kCommands, std::make_shared<WindowHost>(host));
}

}  // namespace tenvo::modules
