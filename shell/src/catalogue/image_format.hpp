#pragma once
// Layout of the catalogue image: one read-only block made at build time and linked into the
// executable. Everything is little-endian, fixed width and naturally aligned, so the running
// shell reads it in place without parsing or copying.
#include <array>
#include <cstdint>

namespace tenvo::catalogue {

inline constexpr std::array<char, 8> kImageMagic{'T', 'N', 'V', 'C', 'A', 'T', '0', '1'};
inline constexpr std::uint32_t kImageVersion = 1;

struct ImageHeader {
    std::array<char, 8> magic;
    std::uint32_t version;
    std::uint32_t entry_count;
    std::uint32_t bucket_count;
    std::uint32_t hash_seed;
    std::uint32_t script_hash_count;
    std::uint32_t page_hash_count;
    std::uint64_t buckets_offset;  // uint32 displacement seed per bucket
    std::uint64_t slots_offset;    // uint32 entry index per slot; one slot per entry
    std::uint64_t entries_offset;  // EntryRecord per entry
    std::uint64_t hashes_offset;   // StringRef per hash: script-file hashes, then page hashes
    std::uint64_t strings_offset;
    std::uint64_t strings_size;
    std::uint64_t blob_offset;
    std::uint64_t blob_size;
    std::uint64_t total_size;
};

struct StringRef {
    std::uint32_t offset;  // into the string area
    std::uint32_t length;
};

struct EntryRecord {
    StringRef path;
    std::uint64_t data_offset;  // into the blob
    std::uint64_t data_size;    // stored (compressed) bytes
    std::uint64_t expanded_size;
    std::uint32_t page_hash_first;  // index into the page part of the hash list
    std::uint32_t page_hash_count;
};

static_assert(sizeof(ImageHeader) == 104);
static_assert(sizeof(StringRef) == 8);
static_assert(sizeof(EntryRecord) == 40);

}  // namespace tenvo::catalogue
