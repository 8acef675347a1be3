// plugin:updater: registered once the event loop runs. Checking and installing arrive with the
// update service; until then every command answers that updates are not available.
#include "modules/modules.hpp"
#include "updater/minisign.hpp"

namespace tenvo::modules {

Result<bool> register_updater(ipc::Router& router, const app::UpdaterConfig& config) {
    auto key = updater::parse_configured_public_key(config.pubkey);
    if (!key) return Error{"updater: " + key.error()};
    if (config.endpoints[0].empty() || config.endpoints[1].empty()) return Error{"updater: no update endpoints"};
    router.add_module("updater", [](ipc::Invocation call) {
        const auto& command = call.id.command;
        if (command == "check" || command == "download" || command == "install" || command == "download_and_install") {
            call.respond.reject("not available: this build does not install updates yet");
        } else {
            call.respond.reject(ipc::unknown_command(call.id));
        }
    });
    return true;
}

}  // namespace tenvo::modules
