#pragma once
// The shell's command modules. Each registers its table of commands with the router, which
// grants the window exactly those; the handlers run on the main thread and answer through the
// invocation's responder.
#include <cstdint>
#include <filesystem>
#include <functional>
#include <string>

#include "app/app_config.hpp"
#include "ipc/router.hpp"
#include "util/result.hpp"

namespace tenvo::app {
class ShellWindow;
}
namespace tenvo::keyring {
class SecretStore;
}
namespace tenvo {
class BackgroundWork;
}

namespace tenvo::modules {

// What the modules reach of the running shell. The window is set once it exists.
struct ShellHost {
    app::ShellWindow* window = nullptr;
    // Ends the event loop so that main can start the executable afresh.
    std::function<void()> request_restart;
    // Runs what would block the window (the disk, the bus); owned by the application.
    BackgroundWork* work = nullptr;
};

// Hands a URL already checked against the opener's scope to the desktop's default handler.
void open_with_desktop(const ShellHost& host, const std::string& url, std::function<void(Result<void>)> done);

void register_opener(ipc::Router& router, ShellHost& host);
void register_process(ipc::Router& router, ShellHost& host);
// path, event, window, webview and app, in this order.
void register_builtin_modules(ipc::Router& router, ShellHost& host);
void register_path(ipc::Router& router);
void register_window(ipc::Router& router, const ShellHost& host);
void register_webview(ipc::Router& router, const ShellHost& host);
// get, set, delete and status over `store`, which must outlive the router's use of it.
void register_keyring(ipc::Router& router, keyring::SecretStore& store);
// What the update module reaches of the running shell.
struct UpdaterHost {
    // Calls the page's channel callback (on the main thread).
    std::function<void(std::uint32_t callback, const ipc::Json& payload)> deliver;
    // The executable an update replaces: the one this process was started from.
    std::filesystem::path executable;
    // Where packages are downloaded to (the user's cache, never beside the executable).
    std::filesystem::path work_dir;
    // Runs the network and disk work; owned by the application, which cancels it at shutdown.
    BackgroundWork* work = nullptr;
};

// Why an updater command failed. The answer's message starts with the code's wire text.
enum class UpdaterErrc {
    kCheckFailed,
    kNoOffer,
    kBusy,
    kBadArgument,
    kNotDownloaded,
    kSignatureInvalid,
    kDownloadFailed,
    kInstallFailed,  // the last: the wire table ends with it
};
std::string_view wire_code(UpdaterErrc code);
std::filesystem::path default_update_work_dir();

// check, download, install and download_and_install. Fails when the configuration cannot serve
// updates (for instance a damaged public key).
Result<void> register_updater(ipc::Router& router, const app::UpdaterConfig& config, UpdaterHost host);

}  // namespace tenvo::modules
