#pragma once
// The one window and its web view: the command channel, the pages it may show, permission
// requests, desktop notifications, downloads and, when asked for, automation.
#include <gtk/gtk.h>
#include <webkit2/webkit2.h>

#include <cstdint>
#include <functional>
#include <memory>
#include <string>
#include <string_view>

#include "app/app_config.hpp"
#include "app/app_errors.hpp"
#include "app/desktop_notifications.hpp"
#include "app/scheme_handler.hpp"
#include "ipc/router.hpp"
#include "util/gobject_ptr.hpp"
#include "util/result.hpp"

namespace tenvo::app {

struct ShellWindowOptions {
    const WindowRecord& record;
    const catalogue::AssetServer& assets;
    const ipc::Router& router;
    // Allow WebKit automation (WebDriver); only when the environment asks for it.
    bool automation = false;
    // Called when the window was closed by the user.
    std::function<void()> on_closed;
    // Hands an address the window will not show to the desktop (already checked against the
    // opener's scope).
    std::function<void(std::string)> open_externally;
};

class ShellWindow {
public:
    static Result<std::unique_ptr<ShellWindow>> create(ShellWindowOptions options);
    ShellWindow(const ShellWindow&) = delete;
    ShellWindow& operator=(const ShellWindow&) = delete;
    ShellWindow(ShellWindow&&) = delete;
    ShellWindow& operator=(ShellWindow&&) = delete;
    ~ShellWindow();

    [[nodiscard]] std::string_view label() const { return record_.label; }
    [[nodiscard]] GtkWindow* window() const { return GTK_WINDOW(window_); }
    [[nodiscard]] WebKitWebView* web_view() const { return web_view_; }
    [[nodiscard]] const WindowRecord& record() const { return record_; }

    void load_start_page();

    // Calls the page's callback `id` (from transformCallback) with `payload`.
    void deliver(std::uint32_t callback_id, const ipc::Json& payload);
    // Fires a DOM CustomEvent named `name` on the page's window with `detail`.
    void dispatch_dom_event(std::string_view name, const ipc::Json& detail);

private:
    explicit ShellWindow(ShellWindowOptions options);
    Result<void> build();

    static gboolean on_script_message(WebKitUserContentManager* manager, JSCValue* value,
                                      WebKitScriptMessageReply* reply, gpointer self);
    static gboolean on_decide_policy(WebKitWebView* view, WebKitPolicyDecision* decision, WebKitPolicyDecisionType type,
                                     gpointer self);
    static gboolean on_permission_request(WebKitWebView* view, WebKitPermissionRequest* request, gpointer self);
    static gboolean on_permission_query(WebKitWebView* view, WebKitPermissionStateQuery* query, gpointer self);
    static gboolean on_show_notification(WebKitWebView* view, WebKitNotification* notification, gpointer self);
    static GtkWidget* on_create(WebKitWebView* view, WebKitNavigationAction* action, gpointer self);
    static void on_download_started(WebKitWebContext* context, WebKitDownload* download, gpointer self);
    static void on_automation_started(WebKitWebContext* context, WebKitAutomationSession* session, gpointer self);
    static void on_web_process_terminated(WebKitWebView* view, WebKitWebProcessTerminationReason reason, gpointer self);

    [[nodiscard]] bool showing_own_origin() const;
    void hand_to_opener(std::string_view url);
    void track_download(WebKitDownload* download);

    int crash_reloads_ = 0;
    // Downloads may outlive the window; they reach it only while this token lives.
    std::shared_ptr<ShellWindow*> alive_ = std::make_shared<ShellWindow*>(this);

    const WindowRecord& record_;
    const ipc::Router& router_;
    bool automation_;
    std::function<void()> on_closed_;
    std::function<void(std::string)> open_externally_;
    SchemeHandler scheme_handler_;
    std::string deliver_method_;
    GObjectPtr<WebKitWebContext> context_;
    GObjectPtr<WebKitUserContentManager> content_;
    GtkWidget* window_ = nullptr;
    WebKitWebView* web_view_ = nullptr;
    std::unique_ptr<DesktopNotifications> notifications_;
};

}  // namespace tenvo::app
