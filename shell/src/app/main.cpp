#include <gtk/gtk.h>
#include <webkit2/webkit2.h>

#include <cstdio>
#include <cstdlib>
#include <string>

#include "app/app_config.hpp"
#include "app/scheme_handler.hpp"
#include "catalogue/embedded.hpp"
#include "catalogue/request.hpp"
#include "util/gobject_ptr.hpp"

namespace {

void log_miss(std::string_view key) {
    g_debug("asset miss: %.*s", static_cast<int>(key.size()), key.data());
}

}  // namespace

int main(int argc, char** argv) {
    using namespace tenvo;
    if (g_getenv("WEBKIT_DISABLE_DMABUF_RENDERER") == nullptr) g_setenv("WEBKIT_DISABLE_DMABUF_RENDERER", "1", TRUE);
    gtk_init(&argc, &argv);

    auto catalogue = catalogue::Catalogue::open(catalogue::embedded_image());
    if (!catalogue) {
        std::fprintf(stderr, "the asset catalogue is damaged: %s\n", catalogue.error().c_str());
        return 101;
    }
    const catalogue::AssetServer server(catalogue.value(), catalogue::Policy::parse(app::content_security_policy()),
                                        std::string(app::kOrigin), &log_miss);
    app::SchemeHandler handler(server);

    const auto context = adopt(webkit_web_context_new());
    handler.attach(context.get());
    GtkWidget* web_view = webkit_web_view_new_with_context(context.get());

    GtkWidget* window = gtk_window_new(GTK_WINDOW_TOPLEVEL);
    const std::string title(app::kProductName);
    gtk_window_set_title(GTK_WINDOW(window), title.c_str());
    gtk_window_set_default_size(GTK_WINDOW(window), 1360, 860);
    GdkGeometry geometry{};
    geometry.min_width = 960;
    geometry.min_height = 640;
    gtk_window_set_geometry_hints(GTK_WINDOW(window), nullptr, &geometry, GDK_HINT_MIN_SIZE);
    gtk_window_set_position(GTK_WINDOW(window), GTK_WIN_POS_CENTER);
    gtk_container_add(GTK_CONTAINER(window), web_view);
    g_signal_connect(window, "destroy", G_CALLBACK(gtk_main_quit), nullptr);

    const std::string start(app::kStartUrl);
    webkit_web_view_load_uri(WEBKIT_WEB_VIEW(web_view), start.c_str());
    gtk_widget_show_all(window);
    gtk_main();
    return 0;
}
