/*
 * Reads the catalogue image in place. open checks the header and that every table lies inside the
 * image. find hashes a path to a bucket, uses that bucket's displacement to pick a slot, reads the
 * entry index stored there and confirms that the stored path matches. The accessors bounds-check
 * each record and string as they read it and return empty rather than an error. expand inflates an
 * entry's Brotli bytes into a buffer of the recorded size.
 */
#include "catalogue/catalogue.hpp"

#include <brotli/decode.h>

#include <array>
#include <cstring>
#include <limits>
#include <memory>

#include "catalogue/perfect_hash.hpp"

namespace tenvo::catalogue {
namespace {

// Checks offset <= limit first, then length <= limit - offset, so offset + length is never
// computed and cannot wrap; e.g. offset 2^64-8, length 16, limit 100 fails the first test.
bool range_ok(std::uint64_t offset, std::uint64_t length, std::uint64_t limit) noexcept {
    return offset <= limit && length <= limit - offset;
}

struct DecoderDeleter {
    void operator()(BrotliDecoderState* state) const noexcept { BrotliDecoderDestroyInstance(state); }
};

}  // namespace

Result<Catalogue> Catalogue::open(std::span<const std::byte> image) {
    ImageHeader header{};
    if (image.size() < sizeof header)
        return Error{CatalogueErrc::kDamaged, "catalogue image is shorter than its header"};
    std::memcpy(&header, image.data(), sizeof header);
    if (header.magic != kImageMagic) return Error{CatalogueErrc::kDamaged, "catalogue image has the wrong magic"};
    if (header.version != kImageVersion)
        return Error{CatalogueErrc::kDamaged, "catalogue image has an unknown version"};
    if (header.total_size != image.size())
        return Error{CatalogueErrc::kDamaged, "catalogue image size does not match its header"};
    const std::uint64_t size = image.size();
    const std::uint64_t entries = header.entry_count;
    // Added in 64 bits so that two large 32-bit counts cannot wrap before being multiplied by the
    // record size.
    const std::uint64_t hashes = std::uint64_t{header.script_hash_count} + header.page_hash_count;
    // Zero entry or bucket counts are refused because find takes each count as a modulus. The
    // 8-alignment of the entries table is what lets record_at read records in place.
    const bool layout_ok = header.entry_count > 0 && header.bucket_count > 0 &&
                           range_ok(header.buckets_offset, std::uint64_t{header.bucket_count} * 4, size) &&
                           range_ok(header.slots_offset, entries * 4, size) &&
                           range_ok(header.entries_offset, entries * sizeof(EntryRecord), size) &&
                           range_ok(header.hashes_offset, hashes * sizeof(StringRef), size) &&
                           range_ok(header.strings_offset, header.strings_size, size) &&
                           range_ok(header.blob_offset, header.blob_size, size) && header.entries_offset % 8 == 0 &&
                           header.buckets_offset % 4 == 0 && header.slots_offset % 4 == 0 &&
                           header.hashes_offset % 4 == 0;
    if (!layout_ok) return Error{CatalogueErrc::kDamaged, "catalogue image tables lie outside the image"};
    return Catalogue(image, header);
}

// memcpy avoids unaligned loads; find only passes indexes below bucket_count or entry_count, whose
// tables open has already bounded.
std::uint32_t Catalogue::u32_at(std::uint64_t offset, std::uint32_t index) const noexcept {
    std::uint32_t value = 0;
    std::memcpy(&value, image_.data() + offset + std::uint64_t{index} * 4, sizeof value);
    return value;
}

const EntryRecord* Catalogue::record_at(std::uint32_t index) const noexcept {
    if (index >= header_.entry_count) return nullptr;
    // The image is linked 64-byte aligned and the table offset is checked to be 8-aligned.
    return reinterpret_cast<const EntryRecord*>(  // NOLINT(cppcoreguidelines-pro-type-reinterpret-cast)
        image_.data() + header_.entries_offset + std::uint64_t{index} * sizeof(EntryRecord));
}

std::string_view Catalogue::string_at(const StringRef& ref) const noexcept {
    // A reference that runs past the string area yields an empty view, which entry_at treats as a
    // missing path.
    if (!range_ok(ref.offset, ref.length, header_.strings_size)) return {};
    return {reinterpret_cast<const char*>(  // NOLINT(cppcoreguidelines-pro-type-reinterpret-cast)
                image_.data() + header_.strings_offset + ref.offset),
            ref.length};
}

std::optional<Entry> Catalogue::entry_at(std::uint32_t index) const noexcept {
    const EntryRecord* record = record_at(index);
    // Bounded by blob_size, not by the whole image, so the returned span cannot reach outside the
    // blob.
    if (record == nullptr || !range_ok(record->data_offset, record->data_size, header_.blob_size)) return std::nullopt;
    const std::string_view path = string_at(record->path);
    if (path.empty()) return std::nullopt;
    return Entry{path, image_.subspan(header_.blob_offset + record->data_offset, record->data_size),
                 record->expanded_size, index};
}

std::optional<Entry> Catalogue::find(std::string_view path) const noexcept {
    const std::uint32_t bucket = bucket_of(path, header_.hash_seed, header_.bucket_count);
    // Every key lands in some slot, so it is the path comparison below that rejects names absent
    // from the catalogue.
    const std::uint32_t slot = slot_of(path, u32_at(header_.buckets_offset, bucket), header_.entry_count);
    const std::uint32_t index = u32_at(header_.slots_offset, slot);
    const EntryRecord* record = record_at(index);
    if (record == nullptr || string_at(record->path) != path) return std::nullopt;
    return entry_at(index);
}

std::optional<StringRef> Catalogue::hash_ref(std::uint32_t index) const noexcept {
    if (index >= header_.script_hash_count + header_.page_hash_count) return std::nullopt;
    StringRef ref{};
    std::memcpy(&ref, image_.data() + header_.hashes_offset + std::uint64_t{index} * sizeof ref, sizeof ref);
    return ref;
}

std::string_view Catalogue::script_hash(std::uint32_t index) const noexcept {
    if (index >= header_.script_hash_count) return {};
    const auto ref = hash_ref(index);
    return ref ? string_at(*ref) : std::string_view{};
}

std::uint32_t Catalogue::page_hash_count(const Entry& entry) const noexcept {
    const EntryRecord* record = record_at(entry.index);
    // A page slice that overruns the page part of the hash list reports zero hashes instead of
    // failing.
    if (record == nullptr || !range_ok(record->page_hash_first, record->page_hash_count, header_.page_hash_count)) {
        return 0;
    }
    return record->page_hash_count;
}

std::string_view Catalogue::page_hash(const Entry& entry, std::uint32_t index) const noexcept {
    if (index >= page_hash_count(entry)) return {};
    // Page hashes follow the script hashes in one list; e.g. with 3 script hashes, page_hash_first
    // 5 and index 1, entry 9 is read.
    const auto ref = hash_ref(header_.script_hash_count + record_at(entry.index)->page_hash_first + index);
    return ref ? string_at(*ref) : std::string_view{};
}

std::optional<std::vector<std::uint8_t>> expand(const Entry& entry) {
    constexpr std::size_t kWindow = 4096;
    std::unique_ptr<BrotliDecoderState, DecoderDeleter> decoder(BrotliDecoderCreateInstance(nullptr, nullptr, nullptr));
    if (!decoder) return std::nullopt;

    // Sized once to the recorded length, so a sound entry never reallocates; the output window
    // writes straight into it.
    std::vector<std::uint8_t> out;
    const std::uint64_t expected = entry.expanded_size;
    // An expanded size beyond half the address range is refused before anything is allocated.
    if (expected > std::numeric_limits<std::size_t>::max() / 2) return std::nullopt;
    // Uses the larger of the recorded and stored lengths; e.g. a recorded size of 0 with 1 stored
    // byte gives a one-byte buffer, so the first call still has room to write.
    out.resize(static_cast<std::size_t>(std::max<std::uint64_t>(expected, entry.stored.size())));

    const auto* next_in = reinterpret_cast<const std::uint8_t*>(entry.stored.data());  // NOLINT
    std::size_t remaining_in = entry.stored.size();
    std::size_t written = 0;
    BrotliDecoderResult result = BROTLI_DECODER_RESULT_NEEDS_MORE_INPUT;
    while (true) {
        std::size_t avail_in = std::min(remaining_in, kWindow);
        const std::uint8_t* window_in = next_in;
        if (written == out.size()) out.resize(out.size() + kWindow);
        std::size_t avail_out = std::min(kWindow, out.size() - written);
        std::uint8_t* window_out = out.data() + written;
        const std::size_t offered_out = avail_out;
        const std::size_t offered_in = avail_in;
        result = BrotliDecoderDecompressStream(decoder.get(), &avail_in, &window_in, &avail_out, &window_out, nullptr);
        // The decoder moves its own copies of the cursors; consumed and produced amounts are
        // recovered from what was offered, and the outer cursors advance by exactly that.
        next_in += offered_in - avail_in;
        remaining_in -= offered_in - avail_in;
        written += offered_out - avail_out;
        if (result == BROTLI_DECODER_RESULT_SUCCESS) break;
        if (result == BROTLI_DECODER_RESULT_ERROR) return std::nullopt;
        // More input is wanted but none is left, which means the stream is truncated.
        if (result == BROTLI_DECODER_RESULT_NEEDS_MORE_INPUT && remaining_in == 0) return std::nullopt;
        // Stops a stream that runs longer than recorded after at most one extra window, instead of
        // inflating all of it.
        if (written > expected) return std::nullopt;
    }
    // A successful decode is not enough: trailing input after the stream, or a length other than
    // the recorded one, also rejects the entry.
    if (remaining_in != 0 || written != expected) return std::nullopt;
    out.resize(written);
    return out;
}

}  // namespace tenvo::catalogue
