#pragma once
// The hash shared by the build-time table maker and the run-time lookup. Changing it changes
// the image format: bump kImageVersion with it.
#include <cstdint>
#include <string_view>

namespace tenvo::catalogue {

constexpr std::uint64_t hash_key(std::string_view key, std::uint64_t seed) noexcept {
    std::uint64_t h = 0xcbf29ce484222325ULL ^ (seed * 0x9e3779b97f4a7c15ULL);
    for (const char c : key) {
        h ^= static_cast<unsigned char>(c);
        h *= 0x100000001b3ULL;
    }
    h ^= h >> 33;
    h *= 0xff51afd7ed558ccdULL;
    h ^= h >> 33;
    h *= 0xc4ceb9fe1a85ec53ULL;
    h ^= h >> 33;
    return h;
}

constexpr std::uint32_t bucket_of(std::string_view key, std::uint32_t seed, std::uint32_t bucket_count) noexcept {
    return static_cast<std::uint32_t>(hash_key(key, seed) % bucket_count);
}

constexpr std::uint32_t slot_of(std::string_view key, std::uint32_t displacement, std::uint32_t slot_count) noexcept {
    return static_cast<std::uint32_t>(hash_key(key, 0x100000000ULL + displacement) % slot_count);
}

}  // namespace tenvo::catalogue
