#pragma once
#include <webkit2/webkit2.h>

#include "catalogue/request.hpp"
#include "util/gobject_ptr.hpp"

namespace tenvo::app {

// Answers the web view's requests for the shell's scheme from the catalogue. Each request is
// served as a GIO task on a worker thread and finished back on the main thread, where WebKit
// wants it. The window owns the handler; requests still under way when it goes are cancelled.
class SchemeHandler {
public:
    explicit SchemeHandler(const catalogue::AssetServer& server) : server_(server) {}
    SchemeHandler(const SchemeHandler&) = delete;
    SchemeHandler& operator=(const SchemeHandler&) = delete;
    SchemeHandler(SchemeHandler&&) = delete;
    SchemeHandler& operator=(SchemeHandler&&) = delete;
    ~SchemeHandler() { g_cancellable_cancel(cancellable_.get()); }

    // Registers the scheme as secure and CORS-enabled and routes it here. The handler must
    // outlive the context.
    void attach(WebKitWebContext* context);

private:
    static void on_request(WebKitURISchemeRequest* request, gpointer self);

    const catalogue::AssetServer& server_;
    GObjectPtr<GCancellable> cancellable_ = adopt(g_cancellable_new());
};

}  // namespace tenvo::app
