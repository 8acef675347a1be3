// The built-in modules, each in its own file: path arithmetic, events between the page and the
// shell, read-only queries about the window, the web view and the app.
#include "modules/event_hub.hpp"
#include "modules/modules.hpp"

namespace tenvo::modules {

void register_builtin_modules(ipc::Router& router, ShellHost& host) {
    auto hub = std::make_shared<EventHub>(host);
    register_path(router);
    register_event(router, hub);
    register_window(router, host);
    register_webview(router, host);
    register_app(router, hub);
}

}  // namespace tenvo::modules
