// plugin:opener: external addresses and files go to the desktop, never into the window.
#include <gdk/gdk.h>
#include <gio/gio.h>

#include <array>
#include <memory>
#include <vector>

#include "ipc/url_scope.hpp"
#include "modules/modules.hpp"
#include "util/background.hpp"
#include "util/gobject_ptr.hpp"

namespace tenvo::modules {
namespace {

using Done = std::function<void(Result<void>)>;
using ipc::CommandErrc;

// Prefers the default display's launch context. Without a display it falls back to a bare GIO
// context, so launching still works.
GObjectPtr<GAppLaunchContext> launch_context() {
    GdkDisplay* display = gdk_display_get_default();
    if (display == nullptr) return adopt(g_app_launch_context_new());
    return GObjectPtr<GAppLaunchContext>(G_APP_LAUNCH_CONTEXT(gdk_display_get_app_launch_context(display)));
}

// Starts the launch and returns at once. `done` is boxed on the heap and passed as the callback's
// data, and the callback takes it back.
void launch(const std::string& uri, Done done) {
    const auto context = launch_context();
    g_app_info_launch_default_for_uri_async(
        uri.c_str(), context.get(), nullptr,
        +[](GObject* /*source*/, GAsyncResult* result, gpointer data) {
            // The callback owns the boxed `done` from here on, so it is deleted exactly once on
            // either branch.
            const std::unique_ptr<Done> finish(static_cast<Done*>(data));
            GError* raw = nullptr;
            if (g_app_info_launch_default_for_uri_finish(result, &raw) == FALSE) {
                // The GError may be missing, which is why the message falls back to "unknown".
                const GErrorPtr error(raw);
                (*finish)(Error{CommandErrc::kFailed,
                                std::string("no program could open it: ") + (error ? error->message : "unknown")});
                return;
            }
            (*finish)({});
        },
        new Done(std::move(done)));
}

// Success resolves with null and carries no data. Failure passes the error through unchanged.
void answer_with(const std::shared_ptr<ipc::Responder>& respond, const Result<void>& outcome) {
    if (outcome) {
        respond->resolve(nullptr);
    } else {
        respond->reject(outcome.error());
    }
}

struct OpenerHost {
    explicit OpenerHost(const ShellHost& shell) : host(shell) {}
    const ShellHost& host;
};

// The arguments are checked in order: `url` must be a string, `with` must be absent, and the URL
// must pass the scope check. Only then does the desktop see anything.
void open_url(OpenerHost& module, ipc::Invocation call) {
    const ShellHost& host = module.host;
    const auto url = call.args.find("url");
    if (url == call.args.end() || !url->is_string()) {
        call.respond.reject(CommandErrc::kBadArgument, "open_url needs the argument `url` (a string)");
        return;
    }
    // A `with` given as null counts as absent, so a page sending `with: null` still opens with the
    // default program.
    if (const auto with = call.args.find("with"); with != call.args.end() && !with->is_null()) {
        call.respond.reject(CommandErrc::kBadArgument,
                            "opening with a chosen program is not supported; the desktop's default is used");
        return;
    }
    // The opener is given the value returned by the scope check, not the raw argument.
    auto checked = ipc::check_open_url(url->get_ref<const std::string&>());
    if (!checked) {
        call.respond.reject(checked.error().context("not allowed by the opener's URL scope"));
        return;
    }
    // The responder moves into shared ownership because the launch completion runs after this
    // handler has returned.
    auto respond = std::make_shared<ipc::Responder>(std::move(call.respond));
    open_with_desktop(host, checked.value(), [respond](const Result<void>& opened) { answer_with(respond, opened); });
}

// What a reveal carries from the bus lookup to the file manager's answer.
struct Reveal {
    std::shared_ptr<ipc::Responder> respond;
    // Sunk in reveal_planned, so Reveal holds its own reference for as long as it lives.
    GVariantPtr uris;  // the files, as a sunk "as" value
    std::string folder_uri;

    // The fallback when no file manager takes the files: the folder of the first, opened.
    void open_folder() const {
        // The callback copies the shared responder because the Reveal is destroyed when its own
        // callback ends, before the launch completes.
        launch(folder_uri, [respond = respond](const Result<void>& opened) { answer_with(respond, opened); });
    }
};

// Asks the session's FileManager1 service to show the URIs, with an empty startup id and a 5000 ms
// timeout. The Reveal travels as the call's data.
void show_items(std::unique_ptr<Reveal> reveal, GDBusConnection* bus) {
    GVariant* uris = reveal->uris.get();
    g_dbus_connection_call(
        bus, "org.freedesktop.FileManager1", "/org/freedesktop/FileManager1", "org.freedesktop.FileManager1",
        "ShowItems", g_variant_new("(@ass)", uris, ""), nullptr, G_DBUS_CALL_FLAGS_NONE, 5000, nullptr,
        +[](GObject* source, GAsyncResult* result, gpointer data) {
            const std::unique_ptr<Reveal> owned(static_cast<Reveal*>(data));
            GError* raw = nullptr;
            const GVariantPtr reply(g_dbus_connection_call_finish(G_DBUS_CONNECTION(source), result, &raw));
            // The error is wrapped only so it gets freed. Any failure, such as no such service or
            // a timeout, leads to the folder fallback rather than a rejection.
            const GErrorPtr error(raw);
            if (reply) {
                owned->respond->resolve(nullptr);
            } else {
                owned->open_folder();
            }
        },
        reveal.release());
}

// The files' addresses and the folder of the first, once each file is known to exist.
struct RevealPlan {
    std::vector<std::string> uris;
    std::string folder_uri;
};

// Looks at the disk, so it runs off the main thread.
Result<RevealPlan> plan_reveal(const std::vector<std::string>& paths) {
    // Precondition: `paths` is not empty. The first relative or missing path rejects the whole
    // request and names that path.
    RevealPlan plan;
    for (const auto& path : paths) {
        if (!g_path_is_absolute(path.c_str()) || !g_file_test(path.c_str(), G_FILE_TEST_EXISTS)) {
            return Error{CommandErrc::kBadArgument, "reveal_item_in_dir: no such file: " + path};
        }
        // A null URI is reported as not a local path.
        const GCharPtr uri(g_filename_to_uri(path.c_str(), nullptr, nullptr));
        if (!uri) return Error{CommandErrc::kBadArgument, "reveal_item_in_dir: not a local path: " + path};
        plan.uris.emplace_back(uri.get());
    }
    // Only the first path decides the fallback folder. For example, "/home/u/a.txt" gives
    // "/home/u", which becomes a file: URI.
    const GCharPtr folder(g_path_get_dirname(paths.front().c_str()));
    const GCharPtr folder_uri(g_filename_to_uri(folder.get(), nullptr, nullptr));
    // Left empty when the folder cannot be turned into a URI.
    plan.folder_uri = folder_uri ? folder_uri.get() : "";
    return plan;
}

// Packs the URIs into an "as" array and reaches the session bus asynchronously. The background
// work's cancellable ties the bus lookup to the work's lifetime.
void reveal_planned(const std::shared_ptr<ipc::Responder>& respond, RevealPlan plan, GCancellable* cancellable) {
    GVariantBuilder uris;
    g_variant_builder_init(&uris, G_VARIANT_TYPE("as"));
    for (const auto& uri : plan.uris) g_variant_builder_add(&uris, "s", uri.c_str());
    auto reveal = std::make_unique<Reveal>(Reveal{
        .respond = respond,
        .uris = GVariantPtr(g_variant_ref_sink(g_variant_builder_end(&uris))),
        .folder_uri = std::move(plan.folder_uri),
    });
    g_bus_get(
        G_BUS_TYPE_SESSION, cancellable,
        +[](GObject* /*source*/, GAsyncResult* result, gpointer data) {
            std::unique_ptr<Reveal> owned(static_cast<Reveal*>(data));
            // The bus error is discarded. Without a bus the folder is opened instead.
            const auto bus = adopt(g_bus_get_finish(result, nullptr));
            if (!bus) {
                owned->open_folder();
                return;
            }
            // Ownership of the Reveal passes on to the D-Bus call.
            show_items(std::move(owned), bus.get());
        },
        reveal.release());
}

// Shows the files in the desktop's file manager, selected; when no file manager offers that,
// opens the folder of the first. The files are looked at and the session bus is reached without
// blocking the window.
void reveal_item_in_dir(OpenerHost& module, ipc::Invocation call) {
    std::vector<std::string> paths;
    // A string `path` wins: `paths` is then not read. A missing or non-array `paths` leaves the
    // list empty, and the empty check below rejects it.
    if (const auto path = call.args.find("path"); path != call.args.end() && path->is_string()) {
        paths.push_back(path->get<std::string>());
    } else if (const auto list = call.args.find("paths"); list != call.args.end() && list->is_array()) {
        for (const auto& item : *list) {
            // One non-string entry rejects the whole call, even after some entries have been
            // collected.
            if (!item.is_string()) {
                call.respond.reject(CommandErrc::kBadArgument,
                                    "reveal_item_in_dir: every entry of `paths` must be a string");
                return;
            }
            paths.push_back(item.get<std::string>());
        }
    }
    if (paths.empty()) {
        call.respond.reject(CommandErrc::kBadArgument,
                            "reveal_item_in_dir needs `path` (a string) or `paths` (strings)");
        return;
    }
    BackgroundWork* work = module.host.work;
    // There is no background work before the shell is running, so the request is refused.
    if (work == nullptr) {
        call.respond.reject(CommandErrc::kUnavailable, "reveal_item_in_dir: the shell is not running");
        return;
    }
    auto respond = std::make_shared<ipc::Responder>(std::move(call.respond));
    // The existence checks run on the worker. The completion then either rejects or hands the plan
    // to reveal_planned.
    work->run<Result<RevealPlan>>(
        [paths = std::move(paths)](GCancellable* /*cancellable*/) { return plan_reveal(paths); },
        [respond, work](Result<RevealPlan> plan) {
            if (!plan) return respond->reject(std::move(plan).error());
            reveal_planned(respond, std::move(plan).value(), work->cancellable());
        });
}

constexpr auto kCommands = std::to_array<ipc::Command<OpenerHost>>({
    {"open_url", &open_url},
    {"reveal_item_in_dir", &reveal_item_in_dir},
});
static_assert(ipc::unique_names(kCommands));

}  // namespace

// The host is unused. Every URL goes to the desktop's default handler through launch.
void open_with_desktop(const ShellHost& /*host*/, const std::string& url, std::function<void(Result<void>)> done) {
    launch(url, std::move(done));
}

// The module keeps a reference to `host`, which must outlive the router's use of it.
void register_opener(ipc::Router& router, ShellHost& host) {
    router.add_module("opener", kCommands, std::make_shared<OpenerHost>(host));
}

}  // namespace tenvo::modules
