#pragma once
#include <cstddef>
#include <cstdint>
#include <optional>
#include <span>
#include <string_view>
#include <vector>

#include "catalogue/image_format.hpp"
#include "util/result.hpp"

namespace tenvo::catalogue {

enum class CatalogueErrc {
    kDamaged,  // the image's header or tables are not what this reader wrote
};

struct Entry {
    std::string_view path;
    std::span<const std::byte> stored;
    std::uint64_t expanded_size = 0;
    std::uint32_t index = 0;
};

// A read-only view of a catalogue image. Opening checks only the header, so it costs the same
// whatever the catalogue holds; entries are checked as they are looked up.
class Catalogue {
public:
    static Result<Catalogue> open(std::span<const std::byte> image);

    // One perfect-hash probe and one comparison; never allocates.
    [[nodiscard]] std::optional<Entry> find(std::string_view path) const noexcept;

    [[nodiscard]] std::uint32_t size() const noexcept { return header_.entry_count; }
    [[nodiscard]] std::optional<Entry> entry_at(std::uint32_t index) const noexcept;

    // Script-file hashes ('sha256-…'), in catalogue order.
    [[nodiscard]] std::uint32_t script_hash_count() const noexcept { return header_.script_hash_count; }
    [[nodiscard]] std::string_view script_hash(std::uint32_t index) const noexcept;

    // Hashes of the inline scripts of the page at `entry`.
    [[nodiscard]] std::uint32_t page_hash_count(const Entry& entry) const noexcept;
    [[nodiscard]] std::string_view page_hash(const Entry& entry, std::uint32_t index) const noexcept;

private:
    Catalogue(std::span<const std::byte> image, const ImageHeader& header) : image_(image), header_(header) {}

    [[nodiscard]] std::string_view string_at(const StringRef& ref) const noexcept;
    [[nodiscard]] std::uint32_t u32_at(std::uint64_t offset, std::uint32_t index) const noexcept;
    [[nodiscard]] const EntryRecord* record_at(std::uint32_t index) const noexcept;
    [[nodiscard]] std::optional<StringRef> hash_ref(std::uint32_t index) const noexcept;

    std::span<const std::byte> image_;
    ImageHeader header_{};
};

// Expands an entry's stored Brotli stream. A stream that is damaged, truncated or longer than
// recorded yields nothing, so callers treat the entry as absent.
std::optional<std::vector<std::uint8_t>> expand(const Entry& entry);

}  // namespace tenvo::catalogue
