#pragma once
#include <cstddef>
#include <span>

namespace tenvo::catalogue {

// The catalogue image linked into this executable at build time.
std::span<const std::byte> embedded_image() noexcept;

}  // namespace tenvo::catalogue
