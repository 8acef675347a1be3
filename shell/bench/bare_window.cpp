// The floor the shell's start-up is measured against: a bare WebKitGTK window that loads the
// same start page from the same custom scheme, and nothing else.
#include <gtk/gtk.h>
#include <webkit2/webkit2.h>

#include "app/app_config.hpp"
#include "app/scheme_handler.hpp"
#include "app/startup_probe.hpp"
#include "catalogue/embedded.hpp"
#include "catalogue/request.hpp"
#include "util/gobject_ptr.hpp"

// The server is declared before the handler so that it is destroyed after it; the handler is given
// the server and may keep using it while the window runs.
int main(int argc, char** argv) {
    using namespace tenvo;
    gtk_init(&argc, &argv);
    // A catalogue that fails to open ends the run with status 1, before any window is made.
    auto catalogue = catalogue::Catalogue::open(catalogue::embedded_image());
    if (!catalogue) return 1;
    const catalogue::AssetServer server(std::move(catalogue).value(),
                                        catalogue::Policy::parse(app::content_security_policy()),
                                        std::string(app::kOrigin));
    app::SchemeHandler handler(server);
    const auto context = adopt(webkit_web_context_new());
    // The scheme handler is attached to the context before the view is built on it and before the
    // start page is requested from the custom scheme.
    handler.attach(context.get());
    const auto content = adopt(webkit_user_content_manager_new());
    // The start-up probe goes into the content manager that the view is given, so its markers come
    // from the page itself.
    app::install_startup_probe(content.get());
    GtkWidget* view = GTK_WIDGET(g_object_new(WEBKIT_TYPE_WEB_VIEW, "web-context", context.get(),
                                              "user-content-manager", content.get(), nullptr));
    GtkWidget* window = gtk_window_new(GTK_WINDOW_TOPLEVEL);
    gtk_window_set_default_size(GTK_WINDOW(window), 1360, 860);
    gtk_container_add(GTK_CONTAINER(window), view);
    // Closing the window ends gtk_main, and the process then returns 0.
    g_signal_connect(window, "destroy", G_CALLBACK(gtk_main_quit), nullptr);
    webkit_web_view_load_uri(WEBKIT_WEB_VIEW(view), std::string(app::kStartUrl).c_str());
    gtk_widget_show_all(window);
    gtk_main();
    return 0;
}
