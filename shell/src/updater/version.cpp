/*
 * Compares release version strings by their numeric major, minor and patch parts: parts_of reduces
 * each string to three numbers and compare_versions compares them in that order.
 */
#include "updater/version.hpp"

#include <array>
#include <charconv>
#include <cstdint>

namespace tenvo::updater {
namespace {

std::array<std::uint64_t, 3> parts_of(std::string_view version) noexcept {
    if (!version.empty() && (version.front() == 'v' || version.front() == 'V')) version.remove_prefix(1);
    version = version.substr(0, version.find('-'));
    std::array<std::uint64_t, 3> parts{0, 0, 0};
    for (auto& part : parts) {
        const auto dot = version.find('.');
        const std::string_view piece = version.substr(0, dot);
        std::uint64_t value = 0;
        // Leading digits count, as a web client's parseInt would read them ("3rc1" is 3).
        const auto result = std::from_chars(piece.data(), piece.data() + piece.size(), value);
        // An empty piece, a piece with no leading digit, or a number too big for 64 bits counts as
        // 0.
        part = result.ec == std::errc{} ? value : 0;
        if (dot == std::string_view::npos) break;
        version.remove_prefix(dot + 1);
    }
    return parts;
}

}  // namespace

int compare_versions(std::string_view a, std::string_view b) noexcept {
    const auto left = parts_of(a);
    const auto right = parts_of(b);
    for (std::size_t i = 0; i < left.size(); ++i) {
        // "1.2" against "1.10" compares 2 with 10 and gives -1.
        if (left[i] != right[i]) return left[i] < right[i] ? -1 : 1;
    }
    return 0;
}

}  // namespace tenvo::updater
