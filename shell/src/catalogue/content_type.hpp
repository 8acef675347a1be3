#pragma once
#include <cstdint>
#include <span>
#include <string_view>

namespace tenvo::catalogue {

// The type of a served file: `.svg` by name, then the file's leading bytes, then the extension
// of the requested path; anything unknown is `text/html`.
std::string_view content_type(std::string_view requested_path, std::span<const std::uint8_t> bytes) noexcept;

// The type the leading bytes alone announce, or empty.
std::string_view sniff_type(std::span<const std::uint8_t> bytes) noexcept;

std::string_view type_for_extension(std::string_view path) noexcept;

}  // namespace tenvo::catalogue
