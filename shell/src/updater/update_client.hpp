#pragma once
// Asks the update server for an offer and downloads its package. Both block and are meant
// for worker threads; each call makes its own HTTP session.
#include <gio/gio.h>

#include <cstdint>
#include <filesystem>
#include <functional>
#include <optional>
#include <string>
#include <vector>

#include "updater/update_answer.hpp"
#include "util/result.hpp"

namespace tenvo::updater {

struct UpdateSettings {
    std::vector<std::string> endpoints;  // templates, tried in order
    std::string public_key;              // Base64 of the signing tool's two-line key file
    std::string current_version;
    std::string target;  // operating system, as the update server names it
    std::string arch;
    UrlRules rules;
    std::size_t max_answer_bytes = std::size_t{1} << 20;
    std::size_t max_package_bytes = std::size_t{512} << 20;
    unsigned timeout_seconds = 30;

    [[nodiscard]] std::string platform_key() const { return target + "-" + arch; }
};

// The operating system and processor names of this build.
std::string build_target();
std::string build_arch();

// The first endpoint that answers decides: an offer newer than the current version, or none.
// Endpoints that fail are skipped; when all fail, the last failure is the error.
Result<std::optional<UpdateOffer>> check_for_update(const UpdateSettings& settings,
                                                    GCancellable* cancellable = nullptr);

struct DownloadEvent {
    enum class Kind { kStarted, kProgress, kFinished } kind = Kind::kStarted;
    std::optional<std::uint64_t> content_length;  // with kStarted, when the server sent it
    std::uint64_t chunk_length = 0;               // with kProgress
};
using DownloadListener = std::function<void(const DownloadEvent&)>;

// Downloads the offer's package into `work_dir`, checking its signature as it arrives. Only a
// package whose signature matched is left there (its path is the answer); anything else is
// removed.
Result<std::filesystem::path> download_verified(const UpdateSettings& settings, const UpdateOffer& offer,
                                                const std::filesystem::path& work_dir, const DownloadListener& listener,
                                                GCancellable* cancellable = nullptr);

}  // namespace tenvo::updater
