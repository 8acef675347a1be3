/*
 * Picks a MIME type for served bytes. A .svg path decides by its extension. Otherwise the
 * signature table is tried in order, then an MPEG audio frame header, then leading HTML or XML
 * markup, and finally the extension table, whose default is text/html. All tables are fixed at
 * compile time and none of these functions allocates.
 */
#include "catalogue/content_type.hpp"

#include <algorithm>
#include <array>
#include <cctype>

namespace tenvo::catalogue {
namespace {

// magic is compared starting at offset bytes into the data.
struct Signature {
    std::size_t offset;
    std::string_view magic;  // '?' bytes match anything
    std::string_view type;
};

using namespace std::string_view_literals;

// Binary formats, checked in order; the first match wins.
constexpr std::array kSignatures{
    Signature{0, "\x89PNG\r\n\x1a\n"sv, "image/png"sv},
    Signature{0, "\xff\xd8\xff"sv, "image/jpeg"sv},
    Signature{0, "GIF87a"sv, "image/gif"sv},
    Signature{0, "GIF89a"sv, "image/gif"sv},
    Signature{0, "RIFF????WEBP"sv, "image/webp"sv},
    Signature{0, "RIFF????WAVE"sv, "audio/x-wav"sv},
    Signature{0, "RIFF????AVI "sv, "video/x-msvideo"sv},
    Signature{0, "BM"sv, "image/bmp"sv},
    Signature{0, "\x00\x00\x01\x00"sv, "image/vnd.microsoft.icon"sv},
    Signature{0, "II*\x00"sv, "image/tiff"sv},
    Signature{0, "MM\x00*"sv, "image/tiff"sv},
    Signature{4, "ftypavif"sv, "image/avif"sv},
    Signature{4, "ftypheic"sv, "image/heif"sv},
    Signature{4, "ftypM4A "sv, "audio/m4a"sv},
    Signature{4, "ftypM4V "sv, "video/x-m4v"sv},
    Signature{4, "ftypqt  "sv, "video/quicktime"sv},
    Signature{4, "ftyp"sv, "video/mp4"sv},
    Signature{0, "ID3"sv, "audio/mpeg"sv},
    Signature{0, "OggS"sv, "audio/ogg"sv},
    Signature{0, "fLaC"sv, "audio/x-flac"sv},
    Signature{0, "\x1a\x45\xdf\xa3"sv, "video/webm"sv},
    Signature{0, "wOFF"sv, "application/font-woff"sv},
    Signature{0, "wOF2"sv, "application/font-woff"sv},
    Signature{0, "\x00\x01\x00\x00\x00"sv, "application/font-sfnt"sv},
    Signature{0, "OTTO"sv, "application/font-sfnt"sv},
    Signature{0, "ttcf"sv, "application/font-sfnt"sv},
    Signature{0, "%PDF-"sv, "application/pdf"sv},
    Signature{0, "PK\x03\x04"sv, "application/zip"sv},
    Signature{0, "\x1f\x8b"sv, "application/gzip"sv},
    Signature{0, "7z\xbc\xaf\x27\x1c"sv, "application/x-7z-compressed"sv},
    Signature{0, "\x00\x61\x73\x6d"sv, "application/wasm"sv},
    Signature{0, "#!/"sv, "text/x-shellscript"sv},
};

bool matches(const Signature& signature, std::span<const std::uint8_t> bytes) noexcept {
    // The data must hold offset plus the whole magic; e.g. "ftypavif" at offset 4 needs 12 bytes,
    // so shorter input never matches.
    if (bytes.size() < signature.offset + signature.magic.size()) return false;
    for (std::size_t i = 0; i < signature.magic.size(); ++i) {
        const char want = signature.magic[i];
        // With the wildcard, the RIFF rows ignore bytes 4 to 7 and compare only the four bytes
        // that follow.
        if (want != '?' && static_cast<std::uint8_t>(want) != bytes[signature.offset + i]) return false;
    }
    return true;
}

bool is_mpeg_frame(std::span<const std::uint8_t> bytes) noexcept {
    // MPEG audio frame sync: eleven set bits, then a layer other than "reserved".
    return bytes.size() >= 2 && bytes[0] == 0xff && (bytes[1] & 0xe0) == 0xe0 && (bytes[1] & 0x06) != 0;
}

bool starts_with_ci(std::span<const std::uint8_t> bytes, std::size_t at, std::string_view prefix) noexcept {
    if (bytes.size() < at + prefix.size()) return false;
    // Both sides are lowered, so "<!DOCTYPE HTML" and "<!doctype html" both match.
    return std::equal(
        prefix.begin(), prefix.end(), bytes.begin() + static_cast<std::ptrdiff_t>(at),
        [](char a, std::uint8_t b) { return std::tolower(static_cast<unsigned char>(a)) == std::tolower(b); });
}

std::string_view sniff_markup(std::span<const std::uint8_t> bytes) noexcept {
    std::size_t at = 0;
    // A UTF-8 byte-order mark and leading ASCII whitespace are skipped before the tag is looked
    // for.
    if (bytes.size() >= 3 && bytes[0] == 0xef && bytes[1] == 0xbb && bytes[2] == 0xbf) at = 3;
    while (at < bytes.size() && (bytes[at] == ' ' || bytes[at] == '\t' || bytes[at] == '\r' || bytes[at] == '\n')) ++at;
    // These are plain prefix matches: "<p>" needs its bracket, so "<pre" is not taken as HTML,
    // while "<div" also matches any longer tag name that begins with it.
    constexpr std::array kHtmlOpeners{"<!doctype html"sv, "<html"sv,  "<head"sv,  "<body"sv, "<script"sv, "<iframe"sv,
                                      "<title"sv,         "<style"sv, "<table"sv, "<div"sv,  "<!--"sv,    "<p>"sv};
    for (const auto opener : kHtmlOpeners) {
        if (starts_with_ci(bytes, at, opener)) return "text/html";
    }
    if (starts_with_ci(bytes, at, "<?xml")) return "text/xml";
    return {};
}

}  // namespace

std::string_view sniff_type(std::span<const std::uint8_t> bytes) noexcept {
    // The first match wins, and the generic ftyp row comes after the branded ones, so an avif file
    // stops at image/avif before it can reach video/mp4.
    for (const auto& signature : kSignatures) {
        if (matches(signature, bytes)) return signature.type;
    }
    if (is_mpeg_frame(bytes)) return "audio/mpeg";
    return sniff_markup(bytes);
}

std::string_view type_for_extension(std::string_view path) noexcept {
    const auto dot = path.rfind('.');
    // With no dot, the whole path is taken as the extension; e.g. "app.min.js" gives "js", and
    // "README" gives "README", which matches no row. The comparison is case-sensitive.
    const std::string_view extension = dot == std::string_view::npos ? path : path.substr(dot + 1);
    struct Row {
        std::string_view extension;
        std::string_view type;
    };
    constexpr std::array kTable{
        Row{"css", "text/css"},
        Row{"less", "text/css"},
        Row{"sass", "text/css"},
        Row{"styl", "text/css"},
        Row{"csv", "text/csv"},
        Row{"html", "text/html"},
        Row{"ico", "image/vnd.microsoft.icon"},
        Row{"js", "text/javascript"},
        Row{"mjs", "text/javascript"},
        Row{"json", "application/json"},
        Row{"jsonld", "application/ld+json"},
        Row{"mp4", "video/mp4"},
        Row{"rtf", "application/rtf"},
        Row{"svg", "image/svg+xml"},
        Row{"txt", "text/plain"},
        Row{"bin", "application/octet-stream"},
    };
    for (const auto& row : kTable) {
        if (row.extension == extension) return row.type;
    }
    // Unknown or missing extensions, including paths such as "/" or "docs/", are served as
    // text/html.
    return "text/html";
}

std::string_view content_type(std::string_view requested_path, std::span<const std::uint8_t> bytes) noexcept {
    // SVG is decided by name first because its bytes would otherwise sniff as markup, so it would
    // never come out as image/svg+xml.
    if (requested_path.ends_with(".svg")) return type_for_extension(requested_path);
    const std::string_view sniffed = sniff_type(bytes);
    // When the bytes announce nothing, the name decides; e.g. a JSON file gets application/json
    // from its extension.
    if (!sniffed.empty() && sniffed != "text/plain") return sniffed;
    return type_for_extension(requested_path);
}

}  // namespace tenvo::catalogue
