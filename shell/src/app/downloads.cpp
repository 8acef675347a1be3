/*
 * Turns a name suggested by a page into a safe file name and reserves a free path for it.
 * safe_file_name keeps only the last path part and strips control characters, leading dots and
 * spaces, and trailing dots and spaces. It then cuts the result to 200 bytes on a UTF-8 boundary,
 * keeping the extension. reserve_download_path tries numbered_name for n = 0, 1, 2 and so on,
 * creating the file exclusively until one attempt succeeds.
 */
#include "app/downloads.hpp"

#include <fcntl.h>
#include <unistd.h>

#include <cerrno>
#include <system_error>

namespace tenvo::app {
namespace {

constexpr std::size_t kMaxNameBytes = 200;
constexpr int kMaxAttempts = 10'000;

// Cuts `text` to at most `limit` bytes without splitting a UTF-8 sequence.
std::string cut_utf8(std::string_view text, std::size_t limit) {
    if (text.size() <= limit) return std::string(text);
    std::size_t end = limit;
    while (end > 0 && (static_cast<unsigned char>(text[end]) & 0xC0) == 0x80) --end;
    return std::string(text.substr(0, end));
}

std::pair<std::string_view, std::string_view> split_extension(std::string_view name) {
    const auto dot = name.rfind('.');
    // A leading dot is not an extension, so ".bashrc" splits into the whole name and an empty
    // extension.
    if (dot == std::string_view::npos || dot == 0) return {name, {}};
    return {name.substr(0, dot), name.substr(dot)};
}

}  // namespace

std::string safe_file_name(std::string_view suggested) {
    if (const auto slash = suggested.find_last_of("/\\"); slash != std::string_view::npos) {
        suggested.remove_prefix(slash + 1);
    }
    std::string name;
    for (const char c : suggested) {
        const auto u = static_cast<unsigned char>(c);
        if (u < 0x20 || u == 0x7f) continue;
        name += c;
    }
    const auto first = name.find_first_not_of(". ");
    name = first == std::string::npos ? std::string() : name.substr(first);
    while (!name.empty() && (name.back() == ' ' || name.back() == '.')) name.pop_back();
    if (name.empty()) return "download";
    if (name.size() <= kMaxNameBytes) return name;
    const auto [stem, extension] = split_extension(name);
    // An extension of 100 bytes or more is not kept apart; the whole name is simply cut.
    if (extension.size() >= kMaxNameBytes / 2) return cut_utf8(name, kMaxNameBytes);
    // Example: a 250-byte name ending in ".pdf" keeps 196 bytes of stem plus ".pdf", 200 bytes in
    // all.
    return cut_utf8(stem, kMaxNameBytes - extension.size()) + std::string(extension);
}

std::string numbered_name(std::string_view name, int n) {
    if (n == 0) return std::string(name);
    const auto [stem, extension] = split_extension(name);
    return std::string(stem) + " (" + std::to_string(n) + ")" + std::string(extension);
}

Result<std::filesystem::path> reserve_download_path(const std::filesystem::path& folder, std::string_view name) {
    std::error_code error;
    std::filesystem::create_directories(folder, error);
    if (error) return Error{DownloadErrc::kFolder, "cannot create the download folder: " + error.message()};
    for (int n = 0; n < kMaxAttempts; ++n) {
        auto path = folder / numbered_name(name, n);
        // O_EXCL makes the open fail with EEXIST when the name is taken. The file that is created
        // is left empty for the download to fill.
        const int fd = ::open(path.c_str(), O_WRONLY | O_CREAT | O_EXCL | O_CLOEXEC, 0644);
        if (fd >= 0) {
            ::close(fd);
            return path;
        }
        // Any error other than a taken name ends the search at once.
        if (errno != EEXIST) {
            return Error{DownloadErrc::kNoFreeName,
                         "cannot create " + path.string() + ": " + std::generic_category().message(errno)};
        }
    }
    return Error{DownloadErrc::kNoFreeName, "no free file name for " + std::string(name)};
}

}  // namespace tenvo::app
