// plugin:webview: where the one web view sits, and its developer tools in development builds.
#include <webkit2/webkit2.h>

#include <array>

#include "app/shell_window.hpp"
#include "modules/args.hpp"
#include "modules/geometry_json.hpp"
#include "modules/modules.hpp"

namespace tenvo::modules {
namespace {

using ipc::Invocation;
using ipc::Json;

// Keeps a reference to the shell host, so that host must outlive the module that the router holds.
struct WebViewHost {
    explicit WebViewHost(const ShellHost& shell) : host(shell) {}
    const ShellHost& host;
};

// What every web view command reads, taken once the call is known to be for the open view.
struct ViewState {
    const app::ShellWindow& window;
    GtkAllocation allocation;
    int scale;
};

// Refuses calls while no window is open or for another label, then answers with `query`.
template <auto query>
void on_view(WebViewHost& module, Invocation call) {
    // The `label` argument is optional. Without it, the call goes to the open view; with it, the
    // label has to equal the window's label, because the view is known by its window's label.
    const ShellHost& host = module.host;
    if (host.window == nullptr) return call.respond.reject(ipc::CommandErrc::kUnavailable, "the window is not open");
    if (const auto* label = string_arg(call.args, "label"); label != nullptr && *label != host.window->label()) {
        return call.respond.reject(ipc::CommandErrc::kUnavailable, "no web view labelled \"" + *label + "\"");
    }
    GtkWidget* view = GTK_WIDGET(host.window->web_view());
    // The scale factor is read here, and the allocation is filled in on the next line, so both
    // describe the view at the same moment.
    ViewState state{*host.window, {}, gtk_widget_get_scale_factor(view)};
    gtk_widget_get_allocation(view, &state.allocation);
    call.respond.answer(query(state));
}

// Lists the single view, with the window's label as both labels: a window "main" gives
// [{"label":"main","windowLabel":"main"}].
Result<Json> all_webviews(const ViewState& state) {
    const std::string label(state.window.label());
    return Json::array({{{"label", label}, {"windowLabel", label}}});
}

// The allocation is in logical units and is scaled to device pixels: an x of 10 at scale 2 is
// reported as 20.
Result<Json> webview_position(const ViewState& state) {
    return position_json(state.allocation.x * state.scale, state.allocation.y * state.scale);
}

Result<Json> webview_size(const ViewState& state) {
    return size_json(state.allocation.width * state.scale, state.allocation.height * state.scale);
}

// Only builds that load from the dev server offer this. The inspector has a web view of its own
// only while it is open, so a non-null view means close and a null view means show.
Result<Json> toggle_devtools(const ViewState& state) {
    if (!app::kLoadFromDevServer) {
        return Error{ipc::CommandErrc::kUnavailable, "developer tools are not part of this build"};
    }
    WebKitWebInspector* inspector = webkit_web_view_get_inspector(state.window.web_view());
    if (webkit_web_inspector_get_web_view(inspector) != nullptr) {
        webkit_web_inspector_close(inspector);
    } else {
        webkit_web_inspector_show(inspector);
    }
    return Json(nullptr);
}

// Each command name maps to on_view built around its query, and the static_assert rejects a
// duplicate name at compile time.
constexpr auto kCommands = std::to_array<ipc::Command<WebViewHost>>({
    {"get_all_webviews", &on_view<&all_webviews>},
    {"webview_position", &on_view<&webview_position>},
    {"webview_size", &on_view<&webview_size>},
    {"internal_toggle_devtools", &on_view<&toggle_devtools>},
});
static_assert(ipc::unique_names(kCommands));

}  // namespace

// The commands are registered under the module name "webview".
void register_webview(ipc::Router& router, const ShellHost& host) {
    router.add_module("webview", kCommands, std::make_shared<WebViewHost>(host));
}

}  // namespace tenvo::modules
