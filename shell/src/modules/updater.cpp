// plugin:updater: check, download, install and download_and_install. The network and the disk
// work run as GIO tasks under the application's cancellable; answers and channel messages come
// back to the main loop in the order the task produced them. A failure answers "CODE: detail"
// and leaves the running executable untouched; the next check starts afresh.
#include <glib.h>

#include <algorithm>
#include <array>
#include <cstdint>
#include <filesystem>
#include <map>
#include <memory>
#include <mutex>
#include <utility>
#include <vector>

#include "ipc/channel.hpp"
#include "modules/modules.hpp"
#include "updater/installer.hpp"
#include "updater/minisign.hpp"
#include "updater/update_client.hpp"
#include "util/background.hpp"

namespace tenvo::modules {
namespace {

namespace fs = std::filesystem;

struct WireCode {
    UpdaterErrc code;
    std::string_view text;
};

// What the page reads at the start of a failed command's message.
constexpr auto kWireCodes = std::to_array<WireCode>({
    {UpdaterErrc::kCheckFailed, "UPDATE_CHECK_FAILED"},
    {UpdaterErrc::kNoOffer, "UPDATE_NO_OFFER"},
    {UpdaterErrc::kBusy, "UPDATE_BUSY"},
    {UpdaterErrc::kBadArgument, "UPDATE_BAD_ARGUMENT"},
    {UpdaterErrc::kNotDownloaded, "UPDATE_NOT_DOWNLOADED"},
    {UpdaterErrc::kSignatureInvalid, "UPDATE_SIGNATURE_INVALID"},
    {UpdaterErrc::kDownloadFailed, "UPDATE_DOWNLOAD_FAILED"},
    {UpdaterErrc::kInstallFailed, "UPDATE_INSTALL_FAILED"},
});

constexpr bool every_code_has_one_text() {
    for (std::size_t i = 0; i < kWireCodes.size(); ++i) {
        if (kWireCodes[i].code != static_cast<UpdaterErrc>(i)) return false;
    }
    return true;
}
static_assert(every_code_has_one_text() &&
                  kWireCodes.size() == static_cast<std::size_t>(UpdaterErrc::kInstallFailed) + 1,
              "the wire codes follow UpdaterErrc, one each");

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
struct UpdaterState : std::enable_shared_from_this<UpdaterState> {
    updater::UpdateSettings settings;
    UpdaterHost host;
    std::map<std::uint64_t, PendingOffer> offers;
    std::uint64_t next_rid = 1;
    bool busy = false;  // a download or an install is under way
};

// Removes a package no offer needs any more, off the main thread.
void discard(const UpdaterState& state, fs::path package) {
    state.host.work->run<bool>(
        [package = std::move(package)](GCancellable* /*cancellable*/) {
            remove_quietly(package);
            return true;
        },
        {});
}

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

Error answer_error(UpdaterErrc code, const Error& cause) {
    return Error{code, std::string(wire_code(code)) + ": " + cause.message()};
}
Error answer_error(UpdaterErrc code, std::string_view detail) {
    return Error{code, std::string(wire_code(code)) + ": " + std::string(detail)};
}

// A failed download is the package's fault when its signature did not hold.
UpdaterErrc download_failure(const Error& error) {
    const bool signature =
        error.is(updater::UpdateErrc::kBadSignature) || error.is(updater::UpdateErrc::kSignatureMismatch);
    return signature ? UpdaterErrc::kSignatureInvalid : UpdaterErrc::kDownloadFailed;
}

void check(const std::shared_ptr<UpdaterState>& state, ipc::Invocation call) {
    auto respond = std::make_shared<ipc::Responder>(std::move(call.respond));
    state->host.work->run<Result<std::optional<updater::UpdateOffer>>>(
        [settings = state->settings](GCancellable* cancellable) {
            return updater::check_for_update(settings, cancellable);
        },
        [state, respond](Result<std::optional<updater::UpdateOffer>> found) {
            if (!found) return respond->reject(answer_error(UpdaterErrc::kCheckFailed, found.error()));
            if (!found.value()) return respond->resolve(nullptr);
            const auto rid = state->next_rid++;
            auto& offer = *found.value();
            const auto record = offer_record(rid, offer, state->settings.current_version);
            // Only the newest offer is kept; an older handle is no longer valid. A package under
            // way (busy) is cleaned up when its task answers.
            for (auto& [old_rid, pending] : state->offers) {
                if (pending.downloaded && !state->busy) discard(*state, *pending.downloaded);
            }
            state->offers.clear();
            state->offers.emplace(rid, PendingOffer{std::move(offer), std::nullopt});
            respond->resolve(record);
        });
}

// Download progress on its way from the task to the page. The task queues messages; the main
// loop sends them, and the task's answer sends whatever is still queued first, so the page sees
// every message before the answer.
class ProgressQueue {
public:
    explicit ProgressQueue(std::shared_ptr<ipc::Channel> channel) : channel_(std::move(channel)) {}

    void push(ipc::Json message) {
        const std::lock_guard lock(mutex_);
        queued_.push_back(std::move(message));
    }
    // On the main loop.
    void flush() {
        std::vector<ipc::Json> ready;
        {
            const std::lock_guard lock(mutex_);
            ready.swap(queued_);
        }
        for (const auto& message : ready) channel_->send(message);
    }

private:
    std::shared_ptr<ipc::Channel> channel_;
    std::mutex mutex_;
    std::vector<ipc::Json> queued_;
};

enum class Steps { kDownload, kInstall, kBoth };

// What a download or install task gives back: the verified package waiting to be installed,
// nothing once installed, or an error to answer with.
using StepsOutcome = Result<std::optional<fs::path>>;

StepsOutcome run_steps(Steps steps, const updater::UpdateSettings& settings, const updater::UpdateOffer& offer,
                       const std::optional<fs::path>& downloaded, const UpdaterHost& host,
                       const std::shared_ptr<ProgressQueue>& progress, GCancellable* cancellable) {
    fs::path package;
    if (steps == Steps::kInstall) {
        package = *downloaded;  // NOLINT(bugprone-unchecked-optional-access): checked before the task
    } else {
        const auto listener = [progress](const updater::DownloadEvent& event) {
            if (!progress) return;
            progress->push(event_message(event));
            post_to_main([progress] { progress->flush(); });
        };
        auto fetched = updater::download_verified(settings, offer, host.work_dir, listener, cancellable);
        if (!fetched) return answer_error(download_failure(fetched.error()), fetched.error());
        package = fetched.value();
        if (steps == Steps::kDownload) return std::optional<fs::path>{package};
    }
    auto installed = updater::install_executable(package, host.executable);
    remove_quietly(package);
    if (!installed) return answer_error(UpdaterErrc::kInstallFailed, installed.error());
    return std::optional<fs::path>{};
}

void download_and_install(const std::shared_ptr<UpdaterState>& state, ipc::Invocation call, Steps steps) {
    const auto rid = rid_of(call.args);
    const auto pending = rid ? state->offers.find(*rid) : state->offers.end();
    if (pending == state->offers.end()) {
        return call.respond.reject(
            answer_error(UpdaterErrc::kNoOffer, "no pending update with this rid; check for updates first"));
    }
    if (state->busy) {
        return call.respond.reject(
            answer_error(UpdaterErrc::kBusy, "an update is already being downloaded or installed"));
    }
    std::shared_ptr<ipc::Channel> channel;
    if (const auto it = call.args.find("onEvent"); it != call.args.end()) {
        const auto callback = ipc::channel_id(*it);
        if (!callback)
            return call.respond.reject(answer_error(UpdaterErrc::kBadArgument, "`onEvent` is not a channel"));
        channel =
            std::make_shared<ipc::Channel>(*callback, [host = state->host](std::uint32_t id, const ipc::Json& payload) {
                if (host.deliver) host.deliver(id, payload);
            });
    }
    if (steps == Steps::kInstall && !pending->second.downloaded) {
        return call.respond.reject(
            answer_error(UpdaterErrc::kNotDownloaded, "download the update before installing it"));
    }

    state->busy = true;
    auto respond = std::make_shared<ipc::Responder>(std::move(call.respond));
    auto progress = channel ? std::make_shared<ProgressQueue>(channel) : nullptr;
    state->host.work->run<StepsOutcome>(
        [steps, settings = state->settings, offer = pending->second.offer, downloaded = pending->second.downloaded,
         host = state->host, progress](GCancellable* cancellable) {
            return run_steps(steps, settings, offer, downloaded, host, progress, cancellable);
        },
        [state, respond, channel, progress, rid = *rid](StepsOutcome outcome) {
            state->busy = false;
            if (progress) progress->flush();
            if (channel) channel->end();
            auto it = state->offers.find(rid);
            if (!outcome) {
                if (it != state->offers.end() && it->second.downloaded) {
                    discard(*state, *it->second.downloaded);
                    it->second.downloaded.reset();
                }
                return respond->reject(std::move(outcome).error());
            }
            if (it == state->offers.end()) {
                // A newer check replaced the offer meanwhile: its download is of no use.
                if (outcome.value()) discard(*state, *outcome.value());
            } else if (outcome.value()) {
                it->second.downloaded = outcome.value();  // downloaded, to be installed later
            } else {
                state->offers.erase(it);  // installed: the offer is used up
            }
            respond->resolve(nullptr);
        });
}

void check_command(UpdaterState& state, ipc::Invocation call) {
    check(state.shared_from_this(), std::move(call));
}

template <Steps steps>
void steps_command(UpdaterState& state, ipc::Invocation call) {
    download_and_install(state.shared_from_this(), std::move(call), steps);
}

constexpr auto kCommands = std::to_array<ipc::Command<UpdaterState>>({
    {"check", &check_command},
    {"download", &steps_command<Steps::kDownload>},
    {"install", &steps_command<Steps::kInstall>},
    {"download_and_install", &steps_command<Steps::kBoth>},
});
static_assert(ipc::unique_names(kCommands));

}  // namespace

std::string_view wire_code(UpdaterErrc code) {
    return kWireCodes.at(static_cast<std::size_t>(code)).text;
}

Result<void> register_updater(ipc::Router& router, const app::UpdaterConfig& config, UpdaterHost host) {
    if (auto key = updater::parse_configured_public_key(config.pubkey); !key) return key.error().context("updater");
    if (config.endpoints[0].empty() || config.endpoints[1].empty()) {
        return Error{updater::UpdateErrc::kNoEndpoint, "updater: no update endpoints"};
    }
    if (host.executable.empty())
        return Error{updater::UpdateErrc::kInstall, "updater: the running executable is unknown"};
    if (host.work == nullptr) return Error{updater::UpdateErrc::kCancelled, "updater: no background work to run on"};
    auto state = std::make_shared<UpdaterState>();
    state->settings.endpoints.assign(config.endpoints.begin(), config.endpoints.end());
    state->settings.public_key = config.pubkey;
    state->settings.current_version = std::string(app::kVersion);
    state->settings.target = updater::build_target();
    state->settings.arch = updater::build_arch();
    state->settings.rules.allow_loopback_http = config.allow_loopback_http;
    state->host = std::move(host);
    router.add_module("updater", kCommands, std::move(state));
    return {};
}

fs::path default_update_work_dir() {
    return fs::path(g_get_user_cache_dir()) / std::string(app::kIdentifier) / "updates";
}

}  // namespace tenvo::modules
