#pragma once
#include <string_view>

namespace tenvo::updater {

// -1, 0 or 1 as `a` is older than, the same as or newer than `b`. A leading "v" and anything
// from the first "-" are ignored; major, minor and patch are compared as numbers, a missing
// or unreadable part counting as 0.
int compare_versions(std::string_view a, std::string_view b) noexcept;

}  // namespace tenvo::updater
