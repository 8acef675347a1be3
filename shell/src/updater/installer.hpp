#pragma once
#include <filesystem>
#include <functional>

#include "updater/update_error.hpp"
#include "util/result.hpp"

namespace tenvo::updater {

enum class InstallStep { kTempCreated, kCopied, kFlushed, kPermissionsSet, kRenamed, kDirectoryFlushed };

// Puts the verified package in place of `target`: written to a new file beside it, flushed,
// given the target's permissions, then renamed over it in one step, so an interruption at
// any point leaves either the old or the new executable whole. `on_step` lets tests stop
// the process between steps.
Result<void> install_executable(const std::filesystem::path& verified_package, const std::filesystem::path& target,
                                const std::function<void(InstallStep)>& on_step = {});

}  // namespace tenvo::updater
