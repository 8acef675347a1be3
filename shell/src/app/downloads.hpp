#pragma once
// Where a page's download is saved: the user's download folder, under a name that never
// replaces an existing file.
#include <filesystem>
#include <string>
#include <string_view>

#include "app/app_errors.hpp"
#include "util/result.hpp"

namespace tenvo::app {

// A file name made safe from what the page suggested: the last path part only, no control
// characters, no leading dots, at most 200 bytes (extension kept); "download" when nothing is
// left.
std::string safe_file_name(std::string_view suggested);

// `name` for n = 0, else `stem (n).ext`.
std::string numbered_name(std::string_view name, int n);

// Creates an empty file in `folder` under the first free numbered name and returns its path;
// creating it exclusively is what keeps two downloads from ever taking the same name.
Result<std::filesystem::path> reserve_download_path(const std::filesystem::path& folder, std::string_view name);

}  // namespace tenvo::app
