// plugin:opener: external addresses and files go to the desktop, never into the window.
#include <gdk/gdk.h>
#include <gio/gio.h>

#include <memory>
#include <vector>

#include "ipc/url_scope.hpp"
#include "modules/modules.hpp"
#include "util/gobject_ptr.hpp"

namespace tenvo::modules {
namespace {

using Done = std::function<void(Result<bool>)>;

struct GFreeDeleter {
    void operator()(gpointer p) const noexcept { g_free(p); }
};
using GCharPtr = std::unique_ptr<gchar, GFreeDeleter>;

GObjectPtr<GAppLaunchContext> launch_context() {
    GdkDisplay* display = gdk_display_get_default();
    if (display == nullptr) return adopt(g_app_launch_context_new());
    return GObjectPtr<GAppLaunchContext>(G_APP_LAUNCH_CONTEXT(gdk_display_get_app_launch_context(display)));
}

void launch(const std::string& uri, Done done) {
    const auto context = launch_context();
    g_app_info_launch_default_for_uri_async(
        uri.c_str(), context.get(), nullptr,
        +[](GObject* /*source*/, GAsyncResult* result, gpointer data) {
            const std::unique_ptr<Done> finish(static_cast<Done*>(data));
            GError* raw = nullptr;
            if (g_app_info_launch_default_for_uri_finish(result, &raw) == FALSE) {
                const GErrorPtr error(raw);
                (*finish)(Error{std::string("no program could open it: ") + (error ? error->message : "unknown")});
                return;
            }
            (*finish)(true);
        },
        new Done(std::move(done)));
}

void open_url(ipc::Invocation call, const ShellHost& host) {
    const auto url = call.args.find("url");
    if (url == call.args.end() || !url->is_string()) {
        call.respond.reject("open_url needs the argument `url` (a string)");
        return;
    }
    if (const auto with = call.args.find("with"); with != call.args.end() && !with->is_null()) {
        call.respond.reject("opening with a chosen program is not supported; the desktop's default is used");
        return;
    }
    auto checked = ipc::check_open_url(url->get_ref<const std::string&>());
    if (!checked) {
        call.respond.reject("not allowed by the opener's URL scope: " + checked.error());
        return;
    }
    auto respond = std::make_shared<ipc::Responder>(std::move(call.respond));
    open_with_desktop(host, checked.value(), [respond](const Result<bool>& opened) {
        if (opened) {
            respond->resolve(nullptr);
        } else {
            respond->reject(opened.error());
        }
    });
}

// Shows the files in the desktop's file manager, selected; when no file manager offers that,
// opens the folder of the first.
void reveal_item_in_dir(ipc::Invocation call) {
    std::vector<std::string> paths;
    if (const auto path = call.args.find("path"); path != call.args.end() && path->is_string()) {
        paths.push_back(path->get<std::string>());
    } else if (const auto list = call.args.find("paths"); list != call.args.end() && list->is_array()) {
        for (const auto& item : *list) {
            if (!item.is_string()) {
                call.respond.reject("reveal_item_in_dir: every entry of `paths` must be a string");
                return;
            }
            paths.push_back(item.get<std::string>());
        }
    }
    if (paths.empty()) {
        call.respond.reject("reveal_item_in_dir needs `path` (a string) or `paths` (strings)");
        return;
    }
    GVariantBuilder uris;
    g_variant_builder_init(&uris, G_VARIANT_TYPE("as"));
    for (const auto& path : paths) {
        if (!g_path_is_absolute(path.c_str()) || !g_file_test(path.c_str(), G_FILE_TEST_EXISTS)) {
            g_variant_builder_clear(&uris);
            call.respond.reject("reveal_item_in_dir: no such file: " + path);
            return;
        }
        const GCharPtr uri(g_filename_to_uri(path.c_str(), nullptr, nullptr));
        if (!uri) {
            g_variant_builder_clear(&uris);
            call.respond.reject("reveal_item_in_dir: not a local path: " + path);
            return;
        }
        g_variant_builder_add(&uris, "s", uri.get());
    }
    const GCharPtr folder(g_path_get_dirname(paths.front().c_str()));
    const GCharPtr folder_uri(g_filename_to_uri(folder.get(), nullptr, nullptr));
    struct Pending {
        ipc::Responder respond;
        std::string folder_uri;
    };
    auto* pending = new Pending{std::move(call.respond), folder_uri ? folder_uri.get() : ""};
    GDBusConnection* bus = g_bus_get_sync(G_BUS_TYPE_SESSION, nullptr, nullptr);
    if (bus == nullptr) {
        g_variant_builder_clear(&uris);
        const std::unique_ptr<Pending> owned(pending);
        auto respond = std::make_shared<ipc::Responder>(std::move(owned->respond));
        launch(owned->folder_uri,
               [respond](const Result<bool>& r) { r ? respond->resolve(nullptr) : respond->reject(r.error()); });
        return;
    }
    g_dbus_connection_call(
        bus, "org.freedesktop.FileManager1", "/org/freedesktop/FileManager1", "org.freedesktop.FileManager1",
        "ShowItems", g_variant_new("(ass)", &uris, ""), nullptr, G_DBUS_CALL_FLAGS_NONE, 5000, nullptr,
        +[](GObject* source, GAsyncResult* result, gpointer data) {
            std::unique_ptr<Pending> owned(static_cast<Pending*>(data));
            GError* raw = nullptr;
            GVariant* reply = g_dbus_connection_call_finish(G_DBUS_CONNECTION(source), result, &raw);
            if (reply != nullptr) {
                g_variant_unref(reply);
                owned->respond.resolve(nullptr);
                return;
            }
            const GErrorPtr error(raw);
            auto respond = std::make_shared<ipc::Responder>(std::move(owned->respond));
            launch(owned->folder_uri,
                   [respond](const Result<bool>& r) { r ? respond->resolve(nullptr) : respond->reject(r.error()); });
        },
        pending);
    g_object_unref(bus);
}

}  // namespace

void open_with_desktop(const ShellHost& /*host*/, const std::string& url, std::function<void(Result<bool>)> done) {
    launch(url, std::move(done));
}

void register_opener(ipc::Router& router, ShellHost& host) {
    router.add_module("opener", [&host](ipc::Invocation call) {
        if (call.id.command == "open_url") {
            open_url(std::move(call), host);
        } else if (call.id.command == "reveal_item_in_dir") {
            reveal_item_in_dir(std::move(call));
        } else {
            call.respond.reject(ipc::unknown_command(call.id));
        }
    });
}

}  // namespace tenvo::modules
