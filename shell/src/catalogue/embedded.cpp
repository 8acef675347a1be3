/*
 * Exposes the catalogue image, placed between two symbols at link time, as one span whose length
 * is the distance between those symbols.
 */
#include "catalogue/embedded.hpp"

extern "C" {
extern const std::byte tenvo_catalogue_image[];      // NOLINT(cppcoreguidelines-avoid-c-arrays)
extern const std::byte tenvo_catalogue_image_end[];  // NOLINT(cppcoreguidelines-avoid-c-arrays)
}

namespace tenvo::catalogue {

std::span<const std::byte> embedded_image() noexcept {
    return {tenvo_catalogue_image, static_cast<std::size_t>(tenvo_catalogue_image_end - tenvo_catalogue_image)};
}

}  // namespace tenvo::catalogue
