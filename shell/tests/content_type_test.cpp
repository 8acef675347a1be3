/*
 * Checks that content_type picks a media type from a path and the file's leading bytes. A .svg
 * name wins over the bytes, and a recognised signature then wins over the extension. The extension
 * table comes next, with text/html for everything else. A second test feeds runs of zero bytes and
 * of 0xff bytes, from empty up to eleven long, and each must still get a non-empty type.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "catalogue/content_type.hpp"

namespace tenvo::catalogue {
namespace {

std::vector<std::uint8_t> bytes(std::string_view s) {
    return {s.begin(), s.end()};
}

TEST(ContentType, NameThenSignatureThenExtension) {
    using namespace std::string_view_literals;
    struct Case {
        std::string_view path;
        std::string_view leading;
        std::string_view type;
    };
    // Extension lookup is case-sensitive, so /a.JS gets the text/html fallback.
    const Case cases[] = {
        // .svg is decided by name even when the bytes look like XML or HTML.
        {"/a.svg", "<?xml version=\"1.0\"?><svg/>", "image/svg+xml"},
        {"/a.svg", "<html>", "image/svg+xml"},
        // Signatures beat extensions.
        {"/a.txt", "\x89PNG\r\n\x1a\n...."sv, "image/png"},
        {"/logo", "\xff\xd8\xff\xe0"sv, "image/jpeg"},
        {"/x.js", "<!DOCTYPE html><html>", "text/html"},
        {"/a.bin", "\xff\xfb\x90\x00"sv, "audio/mpeg"},
        {"/a.mp4",
         "\0\0\0\x18"
         "ftypisom"sv,
         "video/mp4"},
        {"/a.m4a",
         "\0\0\0\x20"
         "ftypM4A "sv,
         "audio/m4a"},
        {"/a.woff2", "wOF2", "application/font-woff"},
        {"/a.pdf", "%PDF-1.7", "application/pdf"},
        {"/a.gz", "\x1f\x8b\x08"sv, "application/gzip"},
        {"/run", "#!/bin/sh\n", "text/x-shellscript"},
        {"/feed.xml", "  <?xml version='1.0'?>", "text/xml"},
        // No signature: the extension table, and text/html for anything else.
        {"/a.css", "body{}", "text/css"},
        {"/a.less", "@a: 1;", "text/css"},
        {"/a.csv", "a,b", "text/csv"},
        {"/a.json", "{}", "application/json"},
        {"/a.jsonld", "{}", "application/ld+json"},
        {"/a.mjs", "export{}", "text/javascript"},
        {"/a.rtf", "{\\rtf1", "application/rtf"},
        {"/a.txt", "hello", "text/plain"},
        {"/a.bin", "hello", "application/octet-stream"},
        {"/a.ico", "", "image/vnd.microsoft.icon"},
        {"/_headers", "/*", "text/html"},
        {"/.well-known/assetlinks", "[]", "text/html"},
        {"/a.weird", "text", "text/html"},
        {"", "", "text/html"},
        {"/a.JS", "x", "text/html"},
    };
    for (const auto& c : cases) {
        EXPECT_EQ(content_type(c.path, bytes(c.leading)), c.type) << c.path << " / " << c.leading;
    }
}

TEST(ContentType, ShortOrEmptyInputsNeverReadPastTheEnd) {
    for (std::size_t n = 0; n < 12; ++n) {
        const std::vector<std::uint8_t> zeros(n, 0);
        EXPECT_FALSE(content_type("/x", zeros).empty());
        const std::vector<std::uint8_t> ff(n, 0xff);
        EXPECT_FALSE(content_type("/x", ff).empty());
    }
}

}  // namespace
}  // namespace tenvo::catalogue
