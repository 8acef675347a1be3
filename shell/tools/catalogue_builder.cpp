#include "catalogue_builder.hpp"

#include <brotli/encode.h>
#include <sodium.h>

#include <algorithm>
#include <atomic>
#include <cctype>
#include <cstring>
#include <fstream>
#include <iterator>
#include <limits>
#include <map>
#include <optional>
#include <thread>

#include "catalogue/image_format.hpp"
#include "catalogue/perfect_hash.hpp"

namespace tenvo::catalogue {
namespace {

namespace fs = std::filesystem;

std::string quote_sha256(const unsigned char (&digest)[crypto_hash_sha256_BYTES]) {
    char encoded[sodium_base64_ENCODED_LEN(crypto_hash_sha256_BYTES, sodium_base64_VARIANT_ORIGINAL)];
    sodium_bin2base64(encoded, sizeof encoded, digest, sizeof digest, sodium_base64_VARIANT_ORIGINAL);
    return std::string("'sha256-") + encoded + "'";
}

std::string sha256_of(std::string_view text) {
    unsigned char digest[crypto_hash_sha256_BYTES];
    crypto_hash_sha256(digest, reinterpret_cast<const unsigned char*>(text.data()), text.size());  // NOLINT
    return quote_sha256(digest);
}

bool is_script_file(std::string_view path) {
    return path.ends_with(".js") || path.ends_with(".mjs");
}

std::size_t find_ci(std::string_view haystack, std::string_view needle, std::size_t from) {
    const auto it = std::search(haystack.begin() + static_cast<std::ptrdiff_t>(std::min(from, haystack.size())),
                                haystack.end(), needle.begin(), needle.end(), [](char a, char b) {
                                    return std::tolower(static_cast<unsigned char>(a)) ==
                                           std::tolower(static_cast<unsigned char>(b));
                                });
    return it == haystack.end() ? std::string_view::npos : static_cast<std::size_t>(it - haystack.begin());
}

// True when the attribute text of a start tag names a `src` attribute.
bool has_src_attribute(std::string_view attributes) {
    std::size_t i = 0;
    while (i < attributes.size()) {
        while (i < attributes.size() &&
               (std::isspace(static_cast<unsigned char>(attributes[i])) || attributes[i] == '/')) {
            ++i;
        }
        const std::size_t start = i;
        while (i < attributes.size() && attributes[i] != '=' &&
               !std::isspace(static_cast<unsigned char>(attributes[i]))) {
            ++i;
        }
        std::string name(attributes.substr(start, i - start));
        std::transform(name.begin(), name.end(), name.begin(), [](unsigned char c) { return std::tolower(c); });
        if (name == "src") return true;
        while (i < attributes.size() && std::isspace(static_cast<unsigned char>(attributes[i]))) ++i;
        if (i < attributes.size() && attributes[i] == '=') {
            ++i;
            while (i < attributes.size() && std::isspace(static_cast<unsigned char>(attributes[i]))) ++i;
            if (i < attributes.size() && (attributes[i] == '"' || attributes[i] == '\'')) {
                const char quote = attributes[i++];
                while (i < attributes.size() && attributes[i] != quote) ++i;
                ++i;
            } else {
                while (i < attributes.size() && !std::isspace(static_cast<unsigned char>(attributes[i]))) ++i;
            }
        }
        if (i == start) ++i;
    }
    return false;
}

// End of a start tag beginning at `from`, skipping '>' inside quoted attribute values.
std::size_t tag_end(std::string_view page, std::size_t from) {
    char quote = 0;
    for (std::size_t i = from; i < page.size(); ++i) {
        const char c = page[i];
        if (quote != 0) {
            if (c == quote) quote = 0;
        } else if (c == '"' || c == '\'') {
            quote = c;
        } else if (c == '>') {
            return i;
        }
    }
    return std::string_view::npos;
}

std::vector<std::uint8_t> compress(const std::vector<std::uint8_t>& bytes, int quality) {
    std::size_t size = BrotliEncoderMaxCompressedSize(bytes.size());
    if (size == 0) size = bytes.size() + 1024;
    std::vector<std::uint8_t> out(size);
    // The smallest window that holds the whole file keeps the reader's ring buffer small.
    int window = BROTLI_MIN_WINDOW_BITS;
    while (window < BROTLI_MAX_WINDOW_BITS && (std::size_t{1} << window) - 16 < bytes.size()) ++window;
    if (BrotliEncoderCompress(quality, window, BROTLI_MODE_GENERIC, bytes.size(), bytes.data(), &size, out.data()) ==
        BROTLI_FALSE) {
        return {};
    }
    out.resize(size);
    return out;
}

struct Table {
    std::uint32_t seed = 0;
    std::vector<std::uint32_t> displacements;
    std::vector<std::uint32_t> slots;
};

std::optional<Table> perfect_hash(const std::vector<InputFile>& files) {
    const auto n = static_cast<std::uint32_t>(files.size());
    const std::uint32_t bucket_count = std::max<std::uint32_t>(1, (n + 3) / 4);
    for (std::uint32_t seed = 1; seed < 64; ++seed) {
        std::vector<std::vector<std::uint32_t>> buckets(bucket_count);
        for (std::uint32_t i = 0; i < n; ++i) buckets[bucket_of(files[i].path, seed, bucket_count)].push_back(i);
        std::vector<std::uint32_t> order(bucket_count);
        for (std::uint32_t b = 0; b < bucket_count; ++b) order[b] = b;
        std::stable_sort(order.begin(), order.end(),
                         [&](std::uint32_t a, std::uint32_t b) { return buckets[a].size() > buckets[b].size(); });

        Table table{seed, std::vector<std::uint32_t>(bucket_count, 0), std::vector<std::uint32_t>(n, 0)};
        std::vector<bool> taken(n, false);
        bool placed_all = true;
        for (const std::uint32_t b : order) {
            const auto& keys = buckets[b];
            if (keys.empty()) continue;
            bool placed = false;
            for (std::uint32_t d = 0; d < (1U << 22) && !placed; ++d) {
                std::vector<std::uint32_t> slots;
                for (const std::uint32_t k : keys) {
                    const std::uint32_t slot = slot_of(files[k].path, d, n);
                    if (taken[slot] || std::find(slots.begin(), slots.end(), slot) != slots.end()) break;
                    slots.push_back(slot);
                }
                if (slots.size() != keys.size()) continue;
                for (std::size_t j = 0; j < keys.size(); ++j) {
                    taken[slots[j]] = true;
                    table.slots[slots[j]] = keys[j];
                }
                table.displacements[b] = d;
                placed = true;
            }
            if (!placed) {
                placed_all = false;
                break;
            }
        }
        if (placed_all) return table;
    }
    return std::nullopt;
}

class ImageWriter {
public:
    std::uint64_t align(std::size_t alignment) {
        while (bytes_.size() % alignment != 0) bytes_.push_back(std::byte{0});
        return bytes_.size();
    }
    template <typename T>
    void put(const T& value) {
        const auto* raw = reinterpret_cast<const std::byte*>(&value);  // NOLINT
        bytes_.insert(bytes_.end(), raw, raw + sizeof value);
    }
    void put_bytes(std::span<const std::uint8_t> data) {
        const auto* raw = reinterpret_cast<const std::byte*>(data.data());  // NOLINT
        bytes_.insert(bytes_.end(), raw, raw + data.size());
    }
    [[nodiscard]] std::uint64_t size() const { return bytes_.size(); }
    std::vector<std::byte>& bytes() { return bytes_; }

private:
    std::vector<std::byte> bytes_;
};

}  // namespace

Result<std::vector<InputFile>> collect_files(const std::vector<fs::path>& roots) {
    std::map<std::string, InputFile> by_path;
    for (const auto& root : roots) {
        std::error_code ec;
        if (!fs::is_directory(root, ec)) return Error{BuildErrc::kInput, "not a folder: " + root.string()};
        for (auto it = fs::recursive_directory_iterator(root, ec); !ec && it != fs::recursive_directory_iterator();
             it.increment(ec)) {
            if (!it->is_regular_file(ec)) continue;
            std::string key = "/";
            key += fs::relative(it->path(), root, ec).generic_string();
            std::ifstream in(it->path(), std::ios::binary);
            if (!in) return Error{BuildErrc::kInput, "cannot read " + it->path().string()};
            InputFile file{key, std::vector<std::uint8_t>(std::istreambuf_iterator<char>(in), {})};
            if (!by_path.emplace(key, std::move(file)).second)
                return Error{BuildErrc::kInput, "two files share the path " + key};
        }
        if (ec) return Error{BuildErrc::kInput, "cannot list " + root.string() + ": " + ec.message()};
    }
    std::vector<InputFile> files;
    files.reserve(by_path.size());
    for (auto& [key, file] : by_path) files.push_back(std::move(file));
    return files;
}

std::string script_file_hash(std::span<const std::uint8_t> bytes) {
    std::string normalized;
    normalized.reserve(bytes.size());
    for (std::size_t i = 0; i < bytes.size(); ++i) {
        if (bytes[i] == '\r') {
            normalized += '\n';
            if (i + 1 < bytes.size() && bytes[i + 1] == '\n') ++i;
        } else {
            normalized += static_cast<char>(bytes[i]);
        }
    }
    return sha256_of(normalized);
}

std::vector<std::string> inline_script_hashes(std::string_view page) {
    std::vector<std::string> hashes;
    std::size_t from = 0;
    while ((from = find_ci(page, "<script", from)) != std::string_view::npos) {
        const std::size_t after_name = from + 7;
        if (after_name >= page.size()) break;
        const char next = page[after_name];
        if (next != '>' && next != '/' && !std::isspace(static_cast<unsigned char>(next))) {
            from = after_name;
            continue;
        }
        const std::size_t end = tag_end(page, after_name);
        if (end == std::string_view::npos) break;
        const std::size_t close = find_ci(page, "</script", end + 1);
        if (close == std::string_view::npos) break;
        if (!has_src_attribute(page.substr(after_name, end - after_name))) {
            hashes.push_back(sha256_of(page.substr(end + 1, close - end - 1)));
        }
        from = close + 8;
    }
    return hashes;
}

Result<std::vector<std::byte>> build_image(std::vector<InputFile> files, const BuildOptions& options) {
    if (sodium_init() < 0) return Error{BuildErrc::kCompression, "libsodium failed to start"};
    std::sort(files.begin(), files.end(), [](const InputFile& a, const InputFile& b) { return a.path < b.path; });
    for (std::size_t i = 0; i < files.size(); ++i) {
        if (files[i].path.empty() || files[i].path.front() != '/')
            return Error{BuildErrc::kLayout, "path without leading slash: " + files[i].path};
        if (i > 0 && files[i].path == files[i - 1].path)
            return Error{BuildErrc::kInput, "two files share the path " + files[i].path};
        if (files[i].bytes.size() > std::numeric_limits<std::uint32_t>::max())
            return Error{BuildErrc::kLayout, "file too large: " + files[i].path};
    }
    if (files.empty()) return Error{BuildErrc::kLayout, "the catalogue has no files"};
    if (files.size() > (1U << 20)) return Error{BuildErrc::kLayout, "too many files"};

    std::vector<std::vector<std::uint8_t>> stored(files.size());
    std::atomic<std::size_t> next{0};
    std::atomic<bool> failed{false};
    const unsigned thread_count =
        options.threads != 0 ? options.threads : std::max(1U, std::thread::hardware_concurrency());
    {
        std::vector<std::jthread> workers;
        for (unsigned t = 0; t < thread_count; ++t) {
            workers.emplace_back([&] {
                for (std::size_t i = next++; i < files.size(); i = next++) {
                    const int quality =
                        files[i].bytes.size() >= options.large_from ? options.quality_large : options.quality_small;
                    stored[i] = compress(files[i].bytes, quality);
                    if (stored[i].empty()) failed = true;
                }
            });
        }
    }
    if (failed) return Error{BuildErrc::kCompression, "Brotli compression failed"};

    const auto table = perfect_hash(files);
    if (!table) return Error{BuildErrc::kLayout, "no perfect hash found for the catalogue's paths"};

    std::vector<std::string> hashes;
    for (const auto& file : files) {
        if (is_script_file(file.path)) hashes.push_back(script_file_hash(file.bytes));
    }
    const auto script_hash_count = static_cast<std::uint32_t>(hashes.size());
    std::vector<std::pair<std::uint32_t, std::uint32_t>> page_ranges(files.size(), {0, 0});
    for (std::size_t i = 0; i < files.size(); ++i) {
        if (!files[i].path.ends_with(".html")) continue;
        const auto page = inline_script_hashes({reinterpret_cast<const char*>(files[i].bytes.data()),  // NOLINT
                                                files[i].bytes.size()});
        page_ranges[i] = {static_cast<std::uint32_t>(hashes.size()) - script_hash_count,
                          static_cast<std::uint32_t>(page.size())};
        hashes.insert(hashes.end(), page.begin(), page.end());
    }

    std::string strings;
    std::vector<StringRef> path_refs;
    std::vector<StringRef> hash_refs;
    const auto add_string = [&](std::string_view text) {
        const StringRef ref{static_cast<std::uint32_t>(strings.size()), static_cast<std::uint32_t>(text.size())};
        strings.append(text);
        return ref;
    };
    path_refs.reserve(files.size());
    hash_refs.reserve(hashes.size());
    for (const auto& file : files) path_refs.push_back(add_string(file.path));
    for (const auto& hash : hashes) hash_refs.push_back(add_string(hash));

    ImageHeader header{};
    header.magic = kImageMagic;
    header.version = kImageVersion;
    header.entry_count = static_cast<std::uint32_t>(files.size());
    header.bucket_count = static_cast<std::uint32_t>(table->displacements.size());
    header.hash_seed = table->seed;
    header.script_hash_count = script_hash_count;
    header.page_hash_count = static_cast<std::uint32_t>(hashes.size()) - script_hash_count;

    ImageWriter out;
    out.put(header);
    header.buckets_offset = out.align(8);
    for (const auto d : table->displacements) out.put(d);
    header.slots_offset = out.align(8);
    for (const auto s : table->slots) out.put(s);
    header.entries_offset = out.align(8);
    std::uint64_t blob_cursor = 0;
    std::vector<std::uint64_t> data_offsets;
    for (std::size_t i = 0; i < files.size(); ++i) {
        blob_cursor = (blob_cursor + 15) / 16 * 16;
        data_offsets.push_back(blob_cursor);
        EntryRecord record{path_refs[i],          blob_cursor,          stored[i].size(),
                           files[i].bytes.size(), page_ranges[i].first, page_ranges[i].second};
        out.put(record);
        blob_cursor += stored[i].size();
    }
    header.hashes_offset = out.align(8);
    for (const auto& ref : hash_refs) out.put(ref);
    header.strings_offset = out.align(8);
    header.strings_size = strings.size();
    out.put_bytes({reinterpret_cast<const std::uint8_t*>(strings.data()), strings.size()});  // NOLINT
    header.blob_offset = out.align(64);
    for (std::size_t i = 0; i < files.size(); ++i) {
        while (out.size() - header.blob_offset < data_offsets[i]) out.put(std::uint8_t{0});
        out.put_bytes(stored[i]);
    }
    header.blob_size = out.size() - header.blob_offset;
    header.total_size = out.size();
    std::memcpy(out.bytes().data(), &header, sizeof header);
    return std::move(out.bytes());
}

}  // namespace tenvo::catalogue
