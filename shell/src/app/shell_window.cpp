/*
 * Builds the shell's top-level GTK window around a WebKit web view and keeps that view confined to
 * the shell's own origin. create calls build, which sets up the web context with the scheme
 * handler, notification permission and download hook, then registers a reply-capable script
 * message channel and injects the bridge and link scripts. Only then does it create the view,
 * connect its policy, permission, notification, crash and close handlers, and show the window.
 * Page messages go from on_script_message to the router and are answered through the script reply;
 * the shell pushes data into the page with deliver and dispatch_dom_event. The destroy handler
 * clears window_ and web_view_, so every method that uses them checks for null first.
 */
#include "app/shell_window.hpp"

#include <glib/gstdio.h>
#include <sodium.h>

#include <array>
#include <cstdio>
#include <filesystem>

#include "app/downloads.hpp"
#include "app/startup_probe.hpp"
#include "ipc/url_scope.hpp"
#include "page_scripts.hpp"

namespace tenvo::app {
namespace {

constexpr std::string_view kHandlerName = "tenvoShell";
constexpr int kMaxCrashReloads = 5;

using ReplyPtr = CPtr<WebKitScriptMessageReply, webkit_script_message_reply_unref>;
using OriginPtr = CPtr<WebKitSecurityOrigin, webkit_security_origin_unref>;
using ListPtr = CPtr<GList, g_list_free>;
using UserScriptPtr = CPtr<WebKitUserScript, webkit_user_script_unref>;
using ApplicationInfoPtr = CPtr<WebKitApplicationInfo, webkit_application_info_unref>;

// The search resumes after the inserted value, so a value that contains the token is not replaced
// again. For example, replacing "X" with "XX" in "aXb" gives "aXXb", and the next search starts at
// index 3, where nothing matches.
std::string replace_all(std::string text, std::string_view token, std::string_view value) {
    for (auto at = text.find(token); at != std::string::npos; at = text.find(token, at + value.size())) {
        text.replace(at, token.size(), value);
    }
    return text;
}

// A fresh name for the bridge's delivery method, so nothing in a page can rely on it.
std::string random_method_name() {
    // 12 random bytes become 24 hex characters; the output buffer holds twice the input plus one
    // for the terminator, which sodium_bin2hex needs.
    std::array<unsigned char, 12> bytes{};
    randombytes_buf(bytes.data(), bytes.size());
    std::array<char, bytes.size() * 2 + 1> hex{};
    sodium_bin2hex(hex.data(), hex.size(), bytes.data(), bytes.size());
    return std::string("__deliver_") + hex.data();
}

// Whether `uri` is the shell's own origin or a page of it.
bool is_own(std::string_view uri) {
    const auto origin = own_origin();
    if (!uri.starts_with(origin)) return false;
    const auto rest = uri.substr(origin.size());
    return rest.empty() || rest.front() == '/' || rest.front() == '?' || rest.front() == '#';
}

// The pages and frames the web view may load: its own origin, blobs it made, and empty frames.
bool may_navigate_to(std::string_view uri) {
    if (is_own(uri)) return true;
    if (uri == "about:blank" || uri == "about:srcdoc") return true;
    constexpr std::string_view kBlob = "blob:";
    // A blob URL carries the origin that created it after "blob:", so only blobs made by the
    // shell's own pages pass.
    return uri.starts_with(kBlob) && is_own(uri.substr(kBlob.size()));
}

// WebKit's URL patterns name no port, so the pattern is the origin without it; the bridge
// itself checks the exact origin before it exposes anything.
std::string own_url_pattern() {
    const std::string_view origin = own_origin();
    const auto host_start = origin.find("://") + 3;
    const auto port = origin.find(':', host_start);
    return std::string(origin.substr(0, port)) + "/*";
}

void add_page_script(WebKitUserContentManager* content, const std::string& source) {
    const std::string pattern = own_url_pattern();
    // WebKit expects a null-terminated list of allowed patterns. The script goes only into top
    // frames that match the portless pattern, and it runs at document start, before the page's own
    // scripts.
    const std::array<const gchar*, 2> allow{pattern.c_str(), nullptr};
    const UserScriptPtr script(webkit_user_script_new(source.c_str(), WEBKIT_USER_CONTENT_INJECT_TOP_FRAME,
                                                      WEBKIT_USER_SCRIPT_INJECT_AT_DOCUMENT_START, allow.data(),
                                                      nullptr));
    webkit_user_content_manager_add_script(content, script.get());
}

std::filesystem::path download_folder() {
    const gchar* folder = g_get_user_special_dir(G_USER_DIRECTORY_DOWNLOAD);
    // When the desktop names no download directory, the file goes to a Downloads folder under the
    // home directory.
    if (folder != nullptr) return folder;
    return std::filesystem::path(g_get_home_dir()) / "Downloads";
}

}  // namespace

// The delivery method name is drawn once per window, so it changes every time the shell runs.
ShellWindow::ShellWindow(ShellWindowOptions options)
    : record_(options.record),
      router_(options.router),
      automation_(options.automation),
      on_closed_(std::move(options.on_closed)),
      open_externally_(std::move(options.open_externally)),
      scheme_handler_(options.assets),
      deliver_method_(random_method_name()) {}

Result<std::unique_ptr<ShellWindow>> ShellWindow::create(ShellWindowOptions options) {
    // If build fails, the unique_ptr destroys the half-built window, and the destructor
    // disconnects and destroys whatever build had already made.
    std::unique_ptr<ShellWindow> window(new ShellWindow(std::move(options)));
    auto built = window->build();
    if (!built) return std::move(built).error();
    return window;
}

ShellWindow::~ShellWindow() {
    // Handlers are disconnected before gtk_widget_destroy, so the destroy handler does not call
    // on_closed_ while this object is being torn down. The view is a child of the window and is
    // destroyed with it; once the destroy signal has run, both pointers are null and nothing is
    // left to do.
    if (context_) g_signal_handlers_disconnect_by_data(context_.get(), this);
    if (content_) g_signal_handlers_disconnect_by_data(content_.get(), this);
    if (window_ != nullptr) {
        g_signal_handlers_disconnect_by_data(window_, this);
        if (web_view_ != nullptr) g_signal_handlers_disconnect_by_data(web_view_, this);
        gtk_widget_destroy(window_);
    }
}

Result<void> ShellWindow::build() {
    // Website data and cache live in per-identifier folders under the user's data and cache
    // directories.
    const std::string data_dir = std::string(g_get_user_data_dir()) + "/" + std::string(kIdentifier);
    const std::string cache_dir = std::string(g_get_user_cache_dir()) + "/" + std::string(kIdentifier);
    const auto data = adopt(webkit_website_data_manager_new("base-data-directory", data_dir.c_str(),
                                                            "base-cache-directory", cache_dir.c_str(), nullptr));
    context_ = adopt(webkit_web_context_new_with_website_data_manager(data.get()));
    if (!context_) return Error{WindowErrc::kWebContext, "cannot create the web context"};
    // The scheme is attached to the context before any view exists, so the very first load can
    // already be served from the catalogue.
    scheme_handler_.attach(context_.get());

    // Notifications from the shell's own pages are allowed from the start, so the page sees
    // "granted" without asking; nothing else may notify.
    const OriginPtr own(webkit_security_origin_new_for_uri(std::string(own_origin()).c_str()));
    // The list only borrows the origin: g_list_free releases the nodes, and OriginPtr drops the
    // origin itself.
    const ListPtr allowed(g_list_append(nullptr, own.get()));
    webkit_web_context_initialize_notification_permissions(context_.get(), allowed.get(), nullptr);

    g_signal_connect(context_.get(), "download-started", G_CALLBACK(&ShellWindow::on_download_started), this);
    // Automation is enabled only when the options asked for it; otherwise no session can start.
    if (automation_) {
        webkit_web_context_set_automation_allowed(context_.get(), TRUE);
        g_signal_connect(context_.get(), "automation-started", G_CALLBACK(&ShellWindow::on_automation_started), this);
    }

    content_ = adopt(webkit_user_content_manager_new());
    const std::string handler(kHandlerName);
    // Registers the channel with replies in the default script world, which is the world the
    // injected bridge uses to post its messages.
    if (!webkit_user_content_manager_register_script_message_handler_with_reply(content_.get(), handler.c_str(),
                                                                                nullptr)) {
        return Error{WindowErrc::kCommandChannel, "cannot register the command channel"};
    }
    // The signal detail limits this connection to messages sent to this handler name.
    const std::string signal = "script-message-with-reply-received::" + handler;
    g_signal_connect(content_.get(), signal.c_str(), G_CALLBACK(&ShellWindow::on_script_message), this);
    std::string bridge(page_scripts::kBridge);
    // The bridge's placeholders are filled with the handler name, the random delivery method and
    // the exact origin before the script is injected. The bridge is added ahead of the link
    // script.
    bridge = replace_all(std::move(bridge), "__HANDLER_NAME__", kHandlerName);
    bridge = replace_all(std::move(bridge), "__DELIVER_NAME__", deliver_method_);
    bridge = replace_all(std::move(bridge), "__OWN_ORIGIN__", own_origin());
    add_page_script(content_.get(), bridge);
    add_page_script(content_.get(), std::string(page_scripts::kLinkTakeover));
    if (startup_probe_requested()) install_startup_probe(content_.get());

    // Developer tools are turned on only when loading from the dev server. Pages may open windows
    // without a gesture because on_decide_policy and on_create then decide where those requests
    // go.
    const auto settings = adopt(webkit_settings_new_with_settings(
        "enable-developer-extras", kLoadFromDevServer ? TRUE : FALSE, "javascript-can-open-windows-automatically", TRUE,
        "enable-back-forward-navigation-gestures", FALSE, nullptr));
    // The view starts as a floating widget; gtk_container_add below sinks it into the window, so
    // web_view_ is only a borrowed pointer.
    web_view_ = WEBKIT_WEB_VIEW(g_object_new(WEBKIT_TYPE_WEB_VIEW, "web-context", context_.get(),
                                             "user-content-manager", content_.get(), "settings", settings.get(),
                                             "is-controlled-by-automation", automation_ ? TRUE : FALSE, nullptr));
    g_signal_connect(web_view_, "decide-policy", G_CALLBACK(&ShellWindow::on_decide_policy), this);
    g_signal_connect(web_view_, "permission-request", G_CALLBACK(&ShellWindow::on_permission_request), this);
    g_signal_connect(web_view_, "query-permission-state", G_CALLBACK(&ShellWindow::on_permission_query), this);
    notifications_ = DesktopNotifications::create({
        .app_name = std::string(record_.title),
        .desktop_entry = std::string(kIdentifier),
        .present =
            [this] {
                // window_ is null once the window is destroyed, so a notification clicked after
                // close raises nothing.
                if (window_ != nullptr) gtk_window_present(GTK_WINDOW(window_));
            },
        .log =
            [](const std::string& line) {
                std::fprintf(stderr, "%s\n", line.c_str());
                std::fflush(stderr);
            },
    });
    g_signal_connect(web_view_, "show-notification", G_CALLBACK(&ShellWindow::on_show_notification), this);
    g_signal_connect(web_view_, "create", G_CALLBACK(&ShellWindow::on_create), this);
    g_signal_connect(web_view_, "web-process-terminated", G_CALLBACK(&ShellWindow::on_web_process_terminated), this);
    // window.close() from the page and WebDriver's close-window end the window like its close button.
    g_signal_connect_swapped(web_view_, "close", G_CALLBACK(+[](ShellWindow* self) {
                                 if (self->window_ != nullptr) gtk_widget_destroy(self->window_);
                             }),
                             this);

    window_ = gtk_window_new(GTK_WINDOW_TOPLEVEL);
    GtkWindow* window = GTK_WINDOW(window_);
    const std::string title(record_.title);
    gtk_window_set_title(window, title.c_str());
    gtk_window_set_default_size(window, record_.width, record_.height);
    GdkGeometry geometry{};
    geometry.min_width = record_.min_width;
    geometry.min_height = record_.min_height;
    // Only the minimum size is hinted; the default size and resizability are set separately.
    gtk_window_set_geometry_hints(window, nullptr, &geometry, GDK_HINT_MIN_SIZE);
    gtk_window_set_position(window, GTK_WIN_POS_CENTER);
    gtk_window_set_resizable(window, record_.resizable ? TRUE : FALSE);
    gtk_window_set_decorated(window, record_.decorated ? TRUE : FALSE);
    gtk_window_set_deletable(window, record_.closable ? TRUE : FALSE);
    gtk_window_set_keep_above(window, record_.always_on_top ? TRUE : FALSE);
    gtk_container_add(GTK_CONTAINER(window_), GTK_WIDGET(web_view_));
    g_signal_connect_swapped(window_, "destroy", G_CALLBACK(+[](ShellWindow* self) {
                                 // Both pointers are cleared before on_closed_ runs, so anything
                                 // it triggers sees a closed window and the null checks in other
                                 // methods hold.
                                 self->window_ = nullptr;
                                 self->web_view_ = nullptr;
                                 if (self->on_closed_) self->on_closed_();
                             }),
                             this);
    gtk_widget_show_all(window_);
    gtk_window_present(window);
    return {};
}

void ShellWindow::load_start_page() {
    if (web_view_ == nullptr) return;
    const std::string start(start_url());
    webkit_web_view_load_uri(web_view_, start.c_str());
}

bool ShellWindow::showing_own_origin() const {
    if (web_view_ == nullptr) return false;
    const gchar* uri = webkit_web_view_get_uri(web_view_);
    return uri != nullptr && is_own(uri);
}

gboolean ShellWindow::on_script_message(WebKitUserContentManager* /*manager*/, JSCValue* value,
                                        WebKitScriptMessageReply* reply, gpointer self) {
    auto* window = static_cast<ShellWindow*>(self);
    // The reply is referenced and, together with the JS context, kept by the responder's callback,
    // so the router can answer after this handler returns. Returning TRUE tells WebKit that the
    // reply will be sent.
    ReplyPtr owned_reply(webkit_script_message_reply_ref(reply));
    auto context = retain(jsc_value_get_context(value));
    ipc::Responder respond(
        [owned_reply = share(std::move(owned_reply)), context = share(std::move(context))](Result<ipc::Json> result) {
            if (result) {
                const std::string text = ipc::to_json_text(result.value());
                const auto answer = adopt(jsc_value_new_string(context.get(), text.c_str()));
                webkit_script_message_reply_return_value(owned_reply.get(), answer.get());
            } else {
                webkit_script_message_reply_return_error_message(owned_reply.get(), result.error().message().c_str());
            }
        });
    // The check uses the view's current URI and runs before the message is even looked at, so
    // pages from other origins get only a refusal.
    if (!window->showing_own_origin()) {
        respond.reject(ipc::CommandErrc::kNotAllowed, "the shell's commands answer only the shell's own pages");
        return TRUE;
    }
    if (!jsc_value_is_string(value)) {
        respond.reject(ipc::CommandErrc::kMalformed, "malformed message");
        return TRUE;
    }
    const GCharPtr text(jsc_value_to_string(value));
    // A null conversion is passed to the router as an empty string. The window's label tells the
    // router which window sent the message.
    window->router_.dispatch(window->label(), text ? text.get() : "", std::move(respond));
    return TRUE;
}

void ShellWindow::deliver(std::uint32_t callback_id, const ipc::Json& payload) {
    if (web_view_ == nullptr) return;
    // The method name, id and payload arrive as function arguments rather than being pasted into
    // the source, so the script body stays constant. When the bridge or its method is missing, the
    // call simply yields false.
    static constexpr std::string_view kBody =
        "const bridge = window.__SHELL_BRIDGE__;"
        "return bridge && typeof bridge[method] === 'function' ? bridge[method](id, payload) : false;";
    GVariantBuilder arguments;
    g_variant_builder_init(&arguments, G_VARIANT_TYPE("a{sv}"));
    g_variant_builder_add(&arguments, "{sv}", "method", g_variant_new_string(deliver_method_.c_str()));
    g_variant_builder_add(&arguments, "{sv}", "id", g_variant_new_uint32(callback_id));
    const std::string text = ipc::to_json_text(payload);
    g_variant_builder_add(&arguments, "{sv}", "payload", g_variant_new_string(text.c_str()));
    // The variant returned by g_variant_builder_end is floating and is consumed by the call. No
    // completion callback is given, so the result and any error are ignored.
    webkit_web_view_call_async_javascript_function(web_view_, kBody.data(), static_cast<gssize>(kBody.size()),
                                                   g_variant_builder_end(&arguments), nullptr, nullptr, nullptr,
                                                   nullptr, nullptr);
}

void ShellWindow::dispatch_dom_event(std::string_view name, const ipc::Json& detail) {
    if (web_view_ == nullptr) return;
    // The detail is passed as JSON text and parsed in the page, so the event carries a plain
    // object.
    static constexpr std::string_view kBody =
        "window.dispatchEvent(new CustomEvent(name, { detail: JSON.parse(detail) })); return true;";
    GVariantBuilder arguments;
    g_variant_builder_init(&arguments, G_VARIANT_TYPE("a{sv}"));
    const std::string event(name);
    g_variant_builder_add(&arguments, "{sv}", "name", g_variant_new_string(event.c_str()));
    const std::string text = ipc::to_json_text(detail);
    g_variant_builder_add(&arguments, "{sv}", "detail", g_variant_new_string(text.c_str()));
    webkit_web_view_call_async_javascript_function(web_view_, kBody.data(), static_cast<gssize>(kBody.size()),
                                                   g_variant_builder_end(&arguments), nullptr, nullptr, nullptr,
                                                   nullptr, nullptr);
}

void ShellWindow::hand_to_opener(std::string_view url) {
    // Only URLs accepted by check_open_url reach the opener; rejected ones are logged and dropped.
    auto checked = ipc::check_open_url(url);
    if (!checked) {
        g_message("not opening %s: %s", std::string(url).c_str(), checked.error().message().c_str());
        return;
    }
    if (open_externally_) open_externally_(std::move(checked).value());
}

gboolean ShellWindow::on_decide_policy(WebKitWebView* view, WebKitPolicyDecision* decision,
                                       WebKitPolicyDecisionType type, gpointer self) {
    auto* window = static_cast<ShellWindow*>(self);
    if (type != WEBKIT_POLICY_DECISION_TYPE_NAVIGATION_ACTION &&
        type != WEBKIT_POLICY_DECISION_TYPE_NEW_WINDOW_ACTION) {
        // Response decisions and any other decision types get WebKit's default handling.
        return FALSE;
    }
    WebKitNavigationAction* action =
        webkit_navigation_policy_decision_get_navigation_action(WEBKIT_NAVIGATION_POLICY_DECISION(decision));
    const gchar* uri = webkit_uri_request_get_uri(webkit_navigation_action_get_request(action));
    const std::string target = uri != nullptr ? uri : "";
    // An in-place navigation to the own origin, a blob it made, or an empty frame goes ahead;
    // every other case is ignored from here on.
    if (type == WEBKIT_POLICY_DECISION_TYPE_NAVIGATION_ACTION && may_navigate_to(target)) {
        webkit_policy_decision_use(decision);
        return TRUE;
    }
    webkit_policy_decision_ignore(decision);
    // The window never opens another: a page of its own asked for in a new window (a link with
    // target _blank) opens in this one.
    if (type == WEBKIT_POLICY_DECISION_TYPE_NEW_WINDOW_ACTION && is_own(target)) {
        webkit_web_view_load_uri(view, target.c_str());
        return TRUE;
    }
    // Nor does it leave its own pages. A new window for a web address, or a link the user
    // followed, goes to the desktop's handler instead.
    const bool web_address = target.starts_with("http:") || target.starts_with("https:");
    // A navigation to a foreign address that no user gesture started is dropped silently. One the
    // user did start is passed to the opener, which still checks the URL.
    if ((type == WEBKIT_POLICY_DECISION_TYPE_NEW_WINDOW_ACTION && web_address) ||
        webkit_navigation_action_is_user_gesture(action)) {
        window->hand_to_opener(target);
    }
    return TRUE;
}

// window.open() asks for a new web view directly. The shell makes none: one of its own pages
// opens in this window, a web address goes to the desktop's handler, anything else is dropped.
GtkWidget* ShellWindow::on_create(WebKitWebView* view, WebKitNavigationAction* action, gpointer self) {
    // Returning null means WebKit creates no new view in any case.
    const gchar* uri = webkit_uri_request_get_uri(webkit_navigation_action_get_request(action));
    const std::string target = uri != nullptr ? uri : "";
    if (is_own(target)) {
        webkit_web_view_load_uri(view, target.c_str());
    } else if (target.starts_with("http:") || target.starts_with("https:")) {
        static_cast<ShellWindow*>(self)->hand_to_opener(target);
    }
    return nullptr;
}

gboolean ShellWindow::on_permission_request(WebKitWebView* /*view*/, WebKitPermissionRequest* request, gpointer self) {
    const auto* window = static_cast<ShellWindow*>(self);
    // Only geolocation, notification, camera and microphone, and device-info requests can be
    // allowed, and only while the view shows the own origin. Returning TRUE stops WebKit's default
    // handling.
    const bool wanted =
        WEBKIT_IS_GEOLOCATION_PERMISSION_REQUEST(request) || WEBKIT_IS_NOTIFICATION_PERMISSION_REQUEST(request) ||
        WEBKIT_IS_USER_MEDIA_PERMISSION_REQUEST(request) || WEBKIT_IS_DEVICE_INFO_PERMISSION_REQUEST(request);
    if (wanted && window->showing_own_origin()) {
        webkit_permission_request_allow(request);
    } else {
        webkit_permission_request_deny(request);
    }
    return TRUE;
}

gboolean ShellWindow::on_permission_query(WebKitWebView* /*view*/, WebKitPermissionStateQuery* query,
                                          gpointer /*self*/) {
    static constexpr std::array<std::string_view, 4> kGranted{"geolocation", "notifications", "camera", "microphone"};
    const std::string_view name = webkit_permission_state_query_get_name(query);
    WebKitSecurityOrigin* origin = webkit_permission_state_query_get_security_origin(query);
    const GCharPtr origin_text(origin != nullptr ? webkit_security_origin_to_string(origin) : nullptr);
    // The query's origin must equal the own origin exactly, port included. The listed names answer
    // granted, other names answer prompt, and every other origin is denied.
    const bool own = origin_text && std::string_view(origin_text.get()) == own_origin();
    if (!own) {
        webkit_permission_state_query_finish(query, WEBKIT_PERMISSION_STATE_DENIED);
    } else if (std::find(kGranted.begin(), kGranted.end(), name) != kGranted.end()) {
        webkit_permission_state_query_finish(query, WEBKIT_PERMISSION_STATE_GRANTED);
    } else {
        webkit_permission_state_query_finish(query, WEBKIT_PERMISSION_STATE_PROMPT);
    }
    return TRUE;
}

// Only the shell's own pages may notify (they alone are granted the permission); the desktop
// shows what they raise. The engine's own handling never runs.
gboolean ShellWindow::on_show_notification(WebKitWebView* /*view*/, WebKitNotification* notification, gpointer self) {
    auto* window = static_cast<ShellWindow*>(self);
    // Returning TRUE even when nothing is shown keeps WebKit from showing the notification itself.
    if (window->showing_own_origin() && window->notifications_) window->notifications_->show(notification);
    return TRUE;
}

void ShellWindow::on_web_process_terminated(WebKitWebView* /*view*/, WebKitWebProcessTerminationReason reason,
                                            gpointer self) {
    auto* window = static_cast<ShellWindow*>(self);
    // A process ended on purpose through the API is not a crash. Because the post-increment
    // compares the old count, the first five crashes (counts 0 to 4) reload the start page and
    // later ones are only logged.
    if (reason == WEBKIT_WEB_PROCESS_TERMINATED_BY_API) return;
    g_warning("the web process ended (%d); reloading the client", static_cast<int>(reason));
    if (window->crash_reloads_++ < kMaxCrashReloads) window->load_start_page();
}

void ShellWindow::on_automation_started(WebKitWebContext* /*context*/, WebKitAutomationSession* session,
                                        gpointer self) {
    const ApplicationInfoPtr info(webkit_application_info_new());
    const std::string name(kProductName);
    webkit_application_info_set_name(info.get(), name.c_str());
    webkit_application_info_set_version(info.get(), 1, 3, 0);
    webkit_automation_session_set_application_info(session, info.get());
    // The session is given this window's existing view instead of a new one, so automation drives
    // the shell's own page.
    g_signal_connect(session, "create-web-view",
                     G_CALLBACK(+[](WebKitAutomationSession* /*session*/, gpointer data) -> WebKitWebView* {
                         return static_cast<ShellWindow*>(data)->web_view_;
                     }),
                     self);
}

void ShellWindow::on_download_started(WebKitWebContext* /*context*/, WebKitDownload* download, gpointer self) {
    static_cast<ShellWindow*>(self)->track_download(download);
}

namespace {

// What the shell knows about one download, kept on the download object.
struct DownloadState {
    // Held weakly through alive_, so a download that outlives the window reports nothing once
    // alive_ is gone.
    std::weak_ptr<ShellWindow*> window;
    std::string file_name;
    std::filesystem::path path;
    bool failed = false;
};

void report(const DownloadState& state, std::string_view status, std::string_view error = {}) {
    // The path and error appear in the event's detail only when they are known.
    ipc::Json detail = {{"state", status}, {"fileName", state.file_name}};
    if (!state.path.empty()) detail["path"] = state.path.string();
    if (!error.empty()) detail["error"] = error;
    if (const auto window = state.window.lock()) (*window)->dispatch_dom_event("tenvo:download", detail);
}

}  // namespace

void ShellWindow::track_download(WebKitDownload* download) {
    // Downloads started by any other view are cancelled at once.
    if (webkit_download_get_web_view(download) != web_view_) {
        webkit_download_cancel(download);
        return;
    }
    auto* state = new DownloadState{alive_, {}, {}, false};
    // The state is owned by the download object and deleted with it, so the signal handlers below
    // can use it for as long as the download exists.
    g_object_set_data_full(G_OBJECT(download), "tenvo-download", state,
                           [](gpointer p) { delete static_cast<DownloadState*>(p); });
    g_signal_connect(download, "decide-destination",
                     G_CALLBACK(+[](WebKitDownload* d, const gchar* suggested, DownloadState* s) -> gboolean {
                         // The suggested name is made safe before a path is reserved; a null
                         // suggestion becomes an empty name. When no path can be reserved, the
                         // download is marked failed before it is cancelled, so the failed handler
                         // does not report a second time.
                         s->file_name = safe_file_name(suggested != nullptr ? suggested : "");
                         auto path = reserve_download_path(download_folder(), s->file_name);
                         if (!path) {
                             s->failed = true;
                             report(*s, "failed", path.error().message());
                             webkit_download_cancel(d);
                             return TRUE;
                         }
                         s->path = std::move(path).value();
                         // The reported name follows the reserved path, which can differ from the
                         // one suggested.
                         s->file_name = s->path.filename().string();
                         webkit_download_set_allow_overwrite(d, TRUE);
                         // WebKit takes the destination as a file URI, not a path; overwriting is
                         // allowed so the download can write to the reserved path.
                         const GCharPtr destination(g_filename_to_uri(s->path.c_str(), nullptr, nullptr));
                         webkit_download_set_destination(d, destination.get());
                         report(*s, "started");
                         return TRUE;
                     }),
                     state);
    g_signal_connect(download, "failed", G_CALLBACK(+[](WebKitDownload* /*d*/, GError* error, DownloadState* s) {
                         // The flag makes sure a failure is reported once; a partly written file
                         // at the reserved path is removed.
                         if (s->failed) return;
                         s->failed = true;
                         if (!s->path.empty()) g_remove(s->path.c_str());
                         report(*s, "failed", error != nullptr ? error->message : "the download failed");
                     }),
                     state);
    g_signal_connect(download, "finished", G_CALLBACK(+[](WebKitDownload* /*d*/, DownloadState* s) {
                         // WebKit also emits finished after a failure, so the flag keeps a failed
                         // download from being reported as finished.
                         if (!s->failed) report(*s, "finished");
                     }),
                     state);
}

}  // namespace tenvo::app
