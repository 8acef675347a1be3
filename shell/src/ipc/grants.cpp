/*
 * Answers whether a module name is in a fixed list of modules treated as absent, by linear search.
 */
#include "ipc/grants.hpp"

#include <algorithm>
#include <array>

namespace tenvo::ipc {
namespace {

constexpr auto kAbsentModules = std::to_array<std::string_view>({"image", "menu", "resources", "tray"});

}  // namespace

bool is_absent_module(std::string_view module) noexcept {
    return std::find(kAbsentModules.begin(), kAbsentModules.end(), module) != kAbsentModules.end();
}

}  // namespace tenvo::ipc
