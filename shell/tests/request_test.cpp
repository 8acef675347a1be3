/*
 * Tests AssetServer, which answers requests under its origin from a catalogue image; the fixture
 * packs site_files into an image, opens it and serves it with a base policy. request_path decodes
 * and trims a request path. The path is then tried as given, with .html and as a directory's
 * index.html, and falls back to /index.html, or to a 404 when there is none. HTML pages get a
 * policy built per response, with fresh nonces and the script hashes of every script file plus the
 * page's own.
 */
#include <gtest/gtest.h>

#include <regex>
#include <set>

#include "catalogue/request.hpp"
#include "catalogue_fixture.hpp"

namespace tenvo::catalogue {
namespace {

using testing::as_text;
using testing::make_image;
using testing::open_image;
using testing::text_file;

constexpr std::string_view kOrigin = "tenvo://localhost";
// The base policy lacks style-src, so a page's style nonce creates that directive at the end.
constexpr std::string_view kBasePolicy = "default-src 'self'; script-src 'self' 'unsafe-inline'; img-src 'self' https:";

// The start page's only inline script is the ld+json one, and the last test expects it to count as
// exactly one page hash. The splash text is what the fallback tests search for.
const std::string kIndex =
    "<!doctype html><html lang=\"ja\"><head>"
    "<script type=\"application/ld+json\">{\"@type\":\"WebApplication\"}</script>"
    "<style nonce=\"__SHELL_STYLE_NONCE__\">.tenvo-shell{}</style>"
    "<script type=\"module\" src=\"/assets/index-Cx1XxcIX.js\"></script></head>"
    "<body><div id=\"root\">splash</div></body></html>";

// Text files cover each content type the serving test checks. The binary ones are raw bytes whose
// content is only checked to come back unchanged.
std::vector<InputFile> site_files() {
    std::vector<InputFile> files{
        text_file("/index.html", kIndex),
        text_file("/privacy.html", "<!doctype html><script type=\"application/ld+json\">{\"p\":1}</script>privacy"),
        text_file("/guide.html", "<!doctype html><style nonce=\"__SHELL_STYLE_NONCE__\"></style>guide"),
        text_file("/assets/index-Cx1XxcIX.js", "console.log('entry');\n"),
        text_file("/assets/DriverFeed-DrEA2UL0.js", "export default 1;\n"),
        text_file("/assets/worker-AAAAAAAA.mjs", "self.onmessage = () => {};\n"),
        text_file("/assets/index-ZjYNzvA7.css", "body{margin:0}"),
        text_file("/data/kanji/n5.json", R"({"kanji":[]})"),
        text_file("/_headers", "/*\n  X-Frame-Options: DENY\n"),
        text_file("/robots.txt", "User-agent: *\n"),
        text_file("/tenvo-icon-va.svg", "<svg xmlns=\"http://www.w3.org/2000/svg\"/>"),
        text_file("/sitemap.xml", "<?xml version=\"1.0\"?><urlset/>"),
        {"/truck.png", {0x89, 'P', 'N', 'G', '\r', '\n', 0x1a, '\n', 0, 0, 0, 13}},
        {"/font.ttf", {0x00, 0x01, 0x00, 0x00, 0x00, 0x10, 0x01, 0x00}},
        {"/audio/kotoba/unit1.mp3", {'I', 'D', '3', 4, 0, 0, 0, 0}},
        {"/audio/track1.m4a", {0, 0, 0, 0x20, 'f', 't', 'y', 'p', 'M', '4', 'A', ' '}},
        {"/favicon.ico", {0, 0, 1, 0, 1, 0}},
        {"/images/presets/cab.jpg", {0xff, 0xd8, 0xff, 0xe0}},
    };
    return files;
}

class AssetServing : public ::testing::Test {
protected:
    // image_ is declared before server_, so it is built first and destroyed last; catalogue
    // entries point into its bytes, as the corruption test's offset arithmetic shows.
    AssetServing()
        : image_(make_image(site_files())),
          server_(open_image(image_), Policy::parse(kBasePolicy), std::string(kOrigin)) {}

    [[nodiscard]] std::string body_of(std::string_view url) const { return as_text(server_.serve(url).body); }
    [[nodiscard]] std::string stored_text(std::string_view path) const {
        // expand turns an entry's stored bytes back into the file's text. Both dereferences assume
        // that the path exists and that it expands.
        return as_text(*expand(*server_.catalogue().find(path)));
    }

    std::vector<std::byte> image_;
    AssetServer server_;
};

// No path and / give the start page, /privacy finds /privacy.html, and /guide/ loses its slash
// first. Escapes are decoded before lookup, query and fragment are ignored, and unknown app routes
// get the start page. /_headers has no extension and is expected as text/html, yet it gets no
// policy because only .html files count as pages.
TEST_F(AssetServing, PathsResolveThroughTheFallbackChain) {
    struct Case {
        std::string_view url;
        std::string_view served;  // catalogue path whose bytes come back
        std::string_view type;
    };
    const Case cases[] = {
        {"tenvo://localhost", "/index.html", "text/html"},
        {"tenvo://localhost/", "/index.html", "text/html"},
        {"tenvo://localhost/index.html", "/index.html", "text/html"},
        {"tenvo://localhost/privacy", "/privacy.html", "text/html"},
        {"tenvo://localhost/guide/", "/guide.html", "text/html"},
        {"tenvo://localhost/%70rivacy", "/privacy.html", "text/html"},
        {"tenvo://localhost/s/job/abc123", "/index.html", "text/html"},
        {"tenvo://localhost/kanji/%E6%97%A5?q=1", "/index.html", "text/html"},
        {"tenvo://localhost/assets/index-Cx1XxcIX.js?v=2#top", "/assets/index-Cx1XxcIX.js", "text/javascript"},
        {"tenvo://localhost/assets/worker-AAAAAAAA.mjs", "/assets/worker-AAAAAAAA.mjs", "text/javascript"},
        {"tenvo://localhost/assets/index-ZjYNzvA7.css", "/assets/index-ZjYNzvA7.css", "text/css"},
        {"tenvo://localhost/data/kanji/n5.json", "/data/kanji/n5.json", "application/json"},
        {"tenvo://localhost/_headers", "/_headers", "text/html"},
        {"tenvo://localhost/robots.txt", "/robots.txt", "text/plain"},
        {"tenvo://localhost/tenvo-icon-va.svg?v=20261020b", "/tenvo-icon-va.svg", "image/svg+xml"},
        {"tenvo://localhost/sitemap.xml", "/sitemap.xml", "text/xml"},
        {"tenvo://localhost/truck.png", "/truck.png", "image/png"},
        {"tenvo://localhost/font.ttf", "/font.ttf", "application/font-sfnt"},
        {"tenvo://localhost/audio/kotoba/unit1.mp3", "/audio/kotoba/unit1.mp3", "audio/mpeg"},
        {"tenvo://localhost/audio/track1.m4a", "/audio/track1.m4a", "audio/m4a"},
        {"tenvo://localhost/favicon.ico", "/favicon.ico", "image/vnd.microsoft.icon"},
        {"tenvo://localhost/images/presets/cab.jpg", "/images/presets/cab.jpg", "image/jpeg"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(std::string(c.url));
        const Response response = server_.serve(c.url);
        EXPECT_EQ(response.status, 200);
        EXPECT_EQ(response.content_type, c.type);
        EXPECT_EQ(response.allow_origin, kOrigin);
        // A policy is expected exactly when a .html file was served.
        const bool page = c.served.ends_with(".html");
        EXPECT_EQ(!response.content_security_policy.empty(), page);
        if (page) {
            // Nonces are filled into the page, so only the first 15 characters, the doctype every
            // page starts with, are compared.
            EXPECT_EQ(as_text(response.body).substr(0, 15), stored_text(c.served).substr(0, 15));
        } else {
            EXPECT_EQ(as_text(response.body), stored_text(c.served));
        }
    }
}

// Traversal, encoded traversal and encoded slashes, an encoded NUL, ill-formed UTF-8, broken
// escapes, an empty segment, other hosts and schemes, an empty URL and a 64 KiB path must all end
// on the start page with status 200.
TEST_F(AssetServing, HostileRequestsFallBackToTheStartPage) {
    const std::string long_path = "tenvo://localhost/" + std::string(64 * 1024, 'a');
    const std::string_view cases[] = {
        "tenvo://localhost/../../etc/passwd",
        "tenvo://localhost/%2e%2e/%2e%2e/etc/passwd",
        "tenvo://localhost/assets%2F..%2F..%2Fsecret",
        "tenvo://localhost/index.html%00.js",
        "tenvo://localhost/%ff%fe%C0%80",
        "tenvo://localhost/\xff\xfe",
        "tenvo://localhost/%",
        "tenvo://localhost/%4",
        "tenvo://localhost//",
        "tenvo://otherhost/privacy",
        "https://evil.example/privacy",
        "file:///etc/passwd",
        "",
        long_path,
    };
    for (const auto url : cases) {
        SCOPED_TRACE(std::string(url.substr(0, 80)));
        const Response response = server_.serve(url);
        EXPECT_EQ(response.status, 200);
        EXPECT_EQ(response.content_type, "text/html");
        // The splash div shows the start page was served, whatever nonce it got.
        EXPECT_NE(as_text(response.body).find("<div id=\"root\">splash</div>"), std::string::npos);
    }
}

// request_path cuts at the first ? or #, removes one trailing slash and decodes escapes including
// %2F. Each ill-formed UTF-8 sequence becomes one U+FFFD, so a truncated sequence gives one and
// two stray continuation bytes give two. Escapes that are not two hex digits stay literal.
TEST(RequestPath, DecodesAndTrims) {
    struct Case {
        std::string_view url;
        std::string_view path;
    };
    const Case cases[] = {
        {"tenvo://localhost", ""},
        {"tenvo://localhost/", ""},
        {"tenvo://localhost/a/b/", "/a/b"},
        {"tenvo://localhost/a//", "/a/"},
        {"tenvo://localhost/a?b=/c/#d", "/a"},
        {"tenvo://localhost/a#b?c", "/a"},
        {"tenvo://localhost/%E6%97%A5", "/\xe6\x97\xa5"},
        {"tenvo://localhost/%e6%97", "/\xef\xbf\xbd"},
        {"tenvo://localhost/%80%80", "/\xef\xbf\xbd\xef\xbf\xbd"},
        {"tenvo://localhost/%zz%4", "/%zz%4"},
        {"tenvo://localhost/a%2Fb", "/a/b"},
    };
    for (const auto& c : cases) EXPECT_EQ(request_path(c.url, "tenvo://localhost"), c.path) << c.url;
}

// Two responses for the start page must carry different nonces, each allowed only by its own
// policy. Every page's script-src must list the hashes of all three script files, whether or not
// the page loads them.
TEST_F(AssetServing, EveryPageGetsFreshNoncesAndAllScriptHashes) {
    const Response first = server_.serve("tenvo://localhost/index.html");
    const Response second = server_.serve("tenvo://localhost/");
    // Captures the digits of the first nonce attribute in the page.
    const std::regex nonce_in_page(R"re(nonce="(\d+)")re");
    std::smatch m1;
    std::smatch m2;
    const std::string page1 = as_text(first.body);
    const std::string page2 = as_text(second.body);
    ASSERT_TRUE(std::regex_search(page1, m1, nonce_in_page));
    ASSERT_TRUE(std::regex_search(page2, m2, nonce_in_page));
    EXPECT_NE(m1[1].str(), m2[1].str());
    EXPECT_EQ(page1.find("__SHELL_STYLE_NONCE__"), std::string::npos);
    EXPECT_NE(first.content_security_policy.find("style-src 'self' 'nonce-" + m1[1].str() + "'"), std::string::npos);
    EXPECT_NE(second.content_security_policy.find("'nonce-" + m2[1].str() + "'"), std::string::npos);
    EXPECT_EQ(first.content_security_policy.find("'nonce-" + m2[1].str() + "'"), std::string::npos);

    for (const std::string_view page : {"/index.html", "/privacy.html", "/guide.html"}) {
        SCOPED_TRACE(std::string(page));
        const Policy policy =
            Policy::parse(server_.serve(std::string(kOrigin) + std::string(page)).content_security_policy);
        const auto* scripts = policy.find("script-src");
        ASSERT_NE(scripts, nullptr);
        const std::set<std::string> sources(scripts->begin(), scripts->end());
        for (const std::string_view js :
             {"/assets/index-Cx1XxcIX.js", "/assets/DriverFeed-DrEA2UL0.js", "/assets/worker-AAAAAAAA.mjs"}) {
            const auto text = stored_text(js);
            // script_file_hash takes the file's bytes and returns the source in the form
            // script-src lists it.
            EXPECT_TRUE(sources.contains(script_file_hash(std::vector<std::uint8_t>(text.begin(), text.end())))) << js;
        }
        const auto entry = server_.catalogue().find(page);
        const auto own = server_.hashes_for_page(*entry);
        // hashes_for_page holds the three script files' hashes plus the page's own inline hashes.
        EXPECT_EQ(own.size(), 3U + server_.catalogue().page_hash_count(*entry));
        // Base sources first, then the three script files, then the page's own hashes.
        ASSERT_GE(scripts->size(), own.size());
        EXPECT_TRUE(std::equal(own.begin(), own.end(), scripts->end() - static_cast<std::ptrdiff_t>(own.size())));
    }
    const auto index = server_.catalogue().find("/index.html");
    EXPECT_EQ(server_.catalogue().page_hash_count(*index), 1U);
}

// The counter starts at 41, so the one nonce this style-only page needs is 42. The hashes follow
// the base script-src sources, img-src keeps its place, and style-src, absent from the base, is
// added last with 'self'.
TEST_F(AssetServing, ExactPolicyWithAKnownNonce) {
    std::uint64_t next = 41;
    const Response response = server_.serve("tenvo://localhost/guide", [&] { return ++next; });
    const auto entry = server_.catalogue().find("/guide.html");
    std::string expected = "default-src 'self'; script-src 'self' 'unsafe-inline'";
    for (const auto hash : server_.hashes_for_page(*entry)) {
        expected += ' ';
        expected += hash;
    }
    expected += "; img-src 'self' https:; style-src 'self' 'nonce-42'";
    EXPECT_EQ(response.content_security_policy, expected);
    EXPECT_NE(as_text(response.body).find("nonce=\"42\""), std::string::npos);
}

// A damaged entry counts as a miss. Every form of its path is tried and reported through the miss
// callback, and then the start page is served.
TEST(AssetServingFailures, CorruptEntryFallsBackToTheStartPage) {
    auto image = make_image(
        {text_file("/index.html", "<!doctype html>start"), text_file("/data/a.json", std::string(3000, 'x'))});
    const Catalogue clean = open_image(image);
    const auto entry = clean.find("/data/a.json");
    ASSERT_TRUE(entry);
    // Flip the stored bytes of that one entry inside the image.
    const auto offset = static_cast<std::size_t>(entry->stored.data() - image.data());
    for (std::size_t i = 0; i < entry->stored.size(); ++i) image[offset + i] ^= std::byte{0x5a};

    std::vector<std::string> misses;
    // The callback lambda captures nothing, so it reaches misses through this static pointer.
    static std::vector<std::string>* log = nullptr;
    log = &misses;
    const AssetServer server(open_image(image), Policy{}, "tenvo://localhost",
                             [](std::string_view key) { log->emplace_back(key); });
    const Response response = server.serve("tenvo://localhost/data/a.json");
    EXPECT_EQ(response.status, 200);
    EXPECT_EQ(as_text(response.body), "<!doctype html>start");
    EXPECT_EQ(response.content_type, "text/html");
    // The order of tries is the path as given, then with .html, then as a directory's index.html.
    EXPECT_EQ(misses, (std::vector<std::string>{"/data/a.json", "/data/a.json.html", "/data/a.json/index.html"}));
}

// Without /index.html a miss has nowhere to fall back to, so it ends in 404 with the decoded path
// in the error. Existing files are still served.
TEST(AssetServingFailures, NoStartPageAnswersNotFound) {
    const auto image = make_image({text_file("/a.js", "1")});
    const AssetServer server(open_image(image), Policy{}, "tenvo://localhost");
    const Response response = server.serve("tenvo://localhost/missing/x");
    EXPECT_EQ(response.status, 404);
    EXPECT_EQ(response.error, "asset not found: /missing/x");
    EXPECT_EQ(server.serve("tenvo://localhost/a.js").status, 200);
}

}  // namespace
}  // namespace tenvo::catalogue
