// plugin:updater: check, download, install and download_and_install. The network and the disk
// work run on a worker thread per call; answers and channel messages come back to the main
// loop in the order the worker produced them. A failure answers "CODE: detail" and leaves the
// running executable untouched; the next check starts afresh.
#include <glib.h>

#include <cstdint>
#include <filesystem>
#include <map>
#include <memory>
#include <mutex>
#include <thread>
#include <utility>

#include "ipc/channel.hpp"
#include "modules/modules.hpp"
#include "updater/installer.hpp"
#include "updater/minisign.hpp"
#include "updater/update_client.hpp"

namespace tenvo::modules {
namespace {

namespace fs = std::filesystem;

// Runs `work` on the main loop's context (the default one), after everything posted before it.
void post_to_main(std::function<void()> work) {
    auto* boxed = new std::function<void()>(std::move(work));
    g_main_context_invoke_full(
        nullptr, G_PRIORITY_DEFAULT,
        +[](gpointer data) -> gboolean {
            (*static_cast<std::function<void()>*>(data))();
            return G_SOURCE_REMOVE;
        },
        boxed, +[](gpointer data) { delete static_cast<std::function<void()>*>(data); });
}

void remove_quietly(const fs::path& path) {
    std::error_code ignored;
    fs::remove(path, ignored);
}

struct PendingOffer {
    updater::UpdateOffer offer;
    std::optional<fs::path> downloaded;  // a verified package waiting to be installed
};

// What the commands share. Touched only on the main thread, except `busy`, which a worker
// clears through the main loop too.
struct UpdaterState {
    updater::UpdateSettings settings;
    UpdaterHost host;
    std::map<std::uint64_t, PendingOffer> offers;
    std::uint64_t next_rid = 1;
    bool busy = false;  // a download or an install is under way
};

std::optional<std::uint64_t> rid_of(const ipc::Json& args) {
    const auto it = args.find("rid");
    if (it == args.end()) return std::nullopt;
    if (it->is_number_unsigned()) return it->get<std::uint64_t>();
    if (it->is_string()) {
        try {
            std::size_t used = 0;
            const auto value = std::stoull(it->get<std::string>(), &used);
            if (used == it->get_ref<const std::string&>().size()) return value;
        } catch (const std::exception&) {
            return std::nullopt;
        }
    }
    return std::nullopt;
}

ipc::Json offer_record(std::uint64_t rid, const updater::UpdateOffer& offer, std::string_view current_version) {
    return ipc::Json{{"rid", rid},
                     {"version", offer.version},
                     {"currentVersion", current_version},
                     {"body", offer.notes},
                     {"date", offer.pub_date.empty() ? ipc::Json(nullptr) : ipc::Json(offer.pub_date)}};
}

ipc::Json event_message(const updater::DownloadEvent& event) {
    using Kind = updater::DownloadEvent::Kind;
    switch (event.kind) {
        case Kind::kStarted:
            return {
                {"event", "Started"},
                {"data",
                 {{"contentLength", event.content_length ? ipc::Json(*event.content_length) : ipc::Json(nullptr)}}}};
        case Kind::kProgress:
            return {{"event", "Progress"}, {"data", {{"chunkLength", event.chunk_length}}}};
        case Kind::kFinished:
            break;
    }
    return {{"event", "Finished"}};
}

void check(const std::shared_ptr<UpdaterState>& state, ipc::Invocation call) {
    auto respond = std::make_shared<ipc::Responder>(std::move(call.respond));
    std::thread([state, respond, settings = state->settings] {
        auto found = updater::check_for_update(settings);
        post_to_main([state, respond, found = std::move(found)]() mutable {
            if (!found) return respond->reject("UPDATE_CHECK_FAILED: " + found.error());
            if (!found.value()) return respond->resolve(nullptr);
            const auto rid = state->next_rid++;
            auto& offer = *found.value();
            const auto record = offer_record(rid, offer, state->settings.current_version);
            // Only the newest offer is kept; an older handle is no longer valid. A package under
            // way (busy) is cleaned up by its own worker.
            for (auto& [old_rid, pending] : state->offers) {
                if (pending.downloaded && !state->busy) remove_quietly(*pending.downloaded);
            }
            state->offers.clear();
            state->offers.emplace(rid, PendingOffer{std::move(offer), std::nullopt});
            respond->resolve(record);
        });
    }).detach();
}

enum class Steps { kDownload, kInstall, kBoth };

void download_and_install(const std::shared_ptr<UpdaterState>& state, ipc::Invocation call, Steps steps) {
    const auto rid = rid_of(call.args);
    const auto pending = rid ? state->offers.find(*rid) : state->offers.end();
    if (pending == state->offers.end()) {
        return call.respond.reject("UPDATE_NO_OFFER: no pending update with this rid; check for updates first");
    }
    if (state->busy) return call.respond.reject("UPDATE_BUSY: an update is already being downloaded or installed");
    std::shared_ptr<ipc::Channel> channel;
    if (const auto it = call.args.find("onEvent"); it != call.args.end()) {
        const auto callback = ipc::channel_id(*it);
        if (!callback) return call.respond.reject("UPDATE_BAD_ARGUMENT: `onEvent` is not a channel");
        channel =
            std::make_shared<ipc::Channel>(*callback, [host = state->host](std::uint32_t id, const ipc::Json& payload) {
                if (host.deliver) host.deliver(id, payload);
            });
    }
    if (steps == Steps::kInstall && !pending->second.downloaded) {
        return call.respond.reject("UPDATE_NOT_DOWNLOADED: download the update before installing it");
    }

    state->busy = true;
    auto respond = std::make_shared<ipc::Responder>(std::move(call.respond));
    std::thread([state, respond, channel, steps, rid = *rid, offer = pending->second.offer,
                 downloaded = pending->second.downloaded, settings = state->settings, host = state->host] {
        // Each message and the answer reach the main loop in this order.
        const auto finish = [state, respond, channel, rid](Result<std::optional<fs::path>> outcome) {
            post_to_main([state, respond, channel, rid, outcome = std::move(outcome)] {
                state->busy = false;
                if (channel) channel->end();
                auto it = state->offers.find(rid);
                if (!outcome) {
                    if (it != state->offers.end() && it->second.downloaded) {
                        remove_quietly(*it->second.downloaded);
                        it->second.downloaded.reset();
                    }
                    return respond->reject(outcome.error());
                }
                if (it == state->offers.end()) {
                    // A newer check replaced the offer meanwhile: its download is of no use.
                    if (outcome.value()) remove_quietly(*outcome.value());
                } else if (outcome.value()) {
                    it->second.downloaded = outcome.value();  // downloaded, to be installed later
                } else {
                    state->offers.erase(it);  // installed: the offer is used up
                }
                respond->resolve(nullptr);
            });
        };

        fs::path package;
        if (steps == Steps::kInstall) {
            package = *downloaded;
        } else {
            const auto listener = [channel](const updater::DownloadEvent& event) {
                if (!channel) return;
                post_to_main([channel, message = event_message(event)] { channel->send(message); });
            };
            auto fetched = updater::download_verified(settings, offer, host.work_dir, listener);
            if (!fetched) {
                const bool signature = fetched.error().find("signature") != std::string::npos ||
                                       fetched.error().find("another key") != std::string::npos;
                return finish(
                    Error{(signature ? "UPDATE_SIGNATURE_INVALID: " : "UPDATE_DOWNLOAD_FAILED: ") + fetched.error()});
            }
            package = fetched.value();
            if (steps == Steps::kDownload) return finish(std::optional<fs::path>{package});
        }
        auto installed = updater::install_executable(package, host.executable);
        remove_quietly(package);
        if (!installed) return finish(Error{"UPDATE_INSTALL_FAILED: " + installed.error()});
        return finish(std::optional<fs::path>{});
    }).detach();
}

}  // namespace

Result<bool> register_updater(ipc::Router& router, const app::UpdaterConfig& config, UpdaterHost host) {
    auto key = updater::parse_configured_public_key(config.pubkey);
    if (!key) return Error{"updater: " + key.error()};
    if (config.endpoints[0].empty() || config.endpoints[1].empty()) return Error{"updater: no update endpoints"};
    if (host.executable.empty()) return Error{"updater: the running executable is unknown"};
    auto state = std::make_shared<UpdaterState>();
    state->settings.endpoints.assign(config.endpoints.begin(), config.endpoints.end());
    state->settings.public_key = config.pubkey;
    state->settings.current_version = std::string(app::kVersion);
    state->settings.target = updater::build_target();
    state->settings.arch = updater::build_arch();
    state->settings.rules.allow_loopback_http = config.allow_loopback_http;
    state->host = std::move(host);
    router.add_module("updater", [state](ipc::Invocation call) {
        const auto& command = call.id.command;
        if (command == "check") return check(state, std::move(call));
        if (command == "download") return download_and_install(state, std::move(call), Steps::kDownload);
        if (command == "install") return download_and_install(state, std::move(call), Steps::kInstall);
        if (command == "download_and_install") return download_and_install(state, std::move(call), Steps::kBoth);
        call.respond.reject(ipc::unknown_command(call.id));
    });
    return true;
}

fs::path default_update_work_dir() {
    return fs::path(g_get_user_cache_dir()) / std::string(app::kIdentifier) / "updates";
}

}  // namespace tenvo::modules
