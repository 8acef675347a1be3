#pragma once
#include <cstddef>
#include <cstdint>
#include <filesystem>
#include <span>
#include <string>
#include <string_view>
#include <vector>

#include "util/result.hpp"

namespace tenvo::catalogue {

enum class BuildErrc {
    kInput,        // a folder or file cannot be read, or two files share a path
    kLayout,       // the files do not fit the image's format
    kCompression,  // a library the builder needs failed
};

struct InputFile {
    std::string path;  // begins with '/'
    std::vector<std::uint8_t> bytes;
};

struct BuildOptions {
    int quality_small = 11;
    int quality_large = 9;
    std::size_t large_from = std::size_t{512} * 1024;
    unsigned threads = 0;  // 0: one per core
};

// Every regular file under each folder, keyed by its path relative to that folder. The same
// key under two folders is an error: nothing may silently shadow another file.
Result<std::vector<InputFile>> collect_files(const std::vector<std::filesystem::path>& roots);

// 'sha256-…' of the bytes with CR-LF pairs and lone CRs read as LF, quoted for a policy.
std::string script_file_hash(std::span<const std::uint8_t> bytes);

// Policy hashes of the page's inline script elements (those without `src`), in page order.
std::vector<std::string> inline_script_hashes(std::string_view page);

// The catalogue image: perfect-hash table, entry records, hash lists and Brotli streams.
Result<std::vector<std::byte>> build_image(std::vector<InputFile> files, const BuildOptions& options = {});

}  // namespace tenvo::catalogue
