/*
 * Wires the start-up benchmark into one content manager. It registers a tenvoStartupProbe message
 * handler that prints one mark per message on standard output, and it adds a top-frame user script
 * that posts 0 at document start. Install it before a page loads if that page's first-script mark
 * is wanted.
 */
#include "app/startup_probe.hpp"

#include <cstdio>
#include <string>
#include <string_view>

#include "util/gobject_ptr.hpp"

namespace tenvo::app {

bool startup_probe_requested() {
    const gchar* value = g_getenv("TENVO_STARTUP_PROBE");
    // Only the exact value "1" turns the probe on; unset, empty or "true" leave it off.
    return value != nullptr && std::string_view(value) == "1";
}

void install_startup_probe(WebKitUserContentManager* content) {
    webkit_user_content_manager_register_script_message_handler(content, "tenvoStartupProbe");
    g_signal_connect(
        content, "script-message-received::tenvoStartupProbe",
        G_CALLBACK(+[](WebKitUserContentManager* /*manager*/, WebKitJavascriptResult* result, gpointer /*data*/) {
            // The client posts its own marks ("splash-done", "main-frame"); the first script's
            // number prints as "first-script".
            JSCValue* value = result != nullptr ? webkit_javascript_result_get_js_value(result) : nullptr;
            // A non-string message, such as the injected script's 0, or any unknown string prints
            // as first-script; only the two known marks are passed through.
            std::string mark = "first-script";
            if (value != nullptr && jsc_value_is_string(value)) {
                const GCharPtr text(jsc_value_to_string(value));
                const std::string_view posted(text.get());
                if (posted == "main-frame" || posted == "splash-done") mark = posted;
            }
            mark += '\n';
            std::fputs(mark.c_str(), stdout);
            // Flushed at once so a reader on a pipe sees each mark when it happens, not when the
            // buffer fills.
            std::fflush(stdout);
        }),
        nullptr);
    const CPtr<WebKitUserScript, webkit_user_script_unref> probe(webkit_user_script_new(
        "window.webkit.messageHandlers.tenvoStartupProbe.postMessage(0);", WEBKIT_USER_CONTENT_INJECT_TOP_FRAME,
        WEBKIT_USER_SCRIPT_INJECT_AT_DOCUMENT_START, nullptr, nullptr));
    webkit_user_content_manager_add_script(content, probe.get());
}

}  // namespace tenvo::app
