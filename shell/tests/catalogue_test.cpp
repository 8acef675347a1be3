/*
 * Tests the catalogue image end to end. Files go through the builder and come back through
 * Catalogue::find and expand, damaged images and damaged entry streams are refused, and the
 * builder refuses bad input. The script hash helpers must treat line endings alike and pick only
 * inline scripts. The replaced global operator new below counts every allocation in the process
 * while g_counting is set, so a test switches it on just around the calls it measures and then
 * reads g_allocations.
 */
#include <gtest/gtest.h>

#include <atomic>
#include <cstdlib>
#include <new>
#include <random>

#include "catalogue_fixture.hpp"

namespace {

// Counts allocations made while a test asks for it.
std::atomic<bool> g_counting{false};
std::atomic<long> g_allocations{0};

}  // namespace

// Replaces the allocator for the whole test binary, and the counter moves only while g_counting is
// set. Relaxed ordering is used because the measuring test sets the flag, makes its calls and
// reads the count on its own thread.
void* operator new(std::size_t size) {
    if (g_counting.load(std::memory_order_relaxed)) g_allocations.fetch_add(1, std::memory_order_relaxed);
    // A zero-byte request still asks malloc for one byte, since operator new must return a
    // distinct non-null pointer and malloc(0) may return null, which would be mistaken for
    // exhaustion.
    if (void* p = std::malloc(size == 0 ? 1 : size)) return p;
    throw std::bad_alloc();
}
#pragma GCC diagnostic push
#pragma GCC diagnostic ignored "-Wmismatched-new-delete"
// Memory from the replaced operator new comes from malloc, so both the plain and the sized delete
// hand it back to free.
void operator delete(void* p) noexcept {
    std::free(p);
}
void operator delete(void* p, std::size_t /*size*/) noexcept {
    std::free(p);
}
#pragma GCC diagnostic pop

namespace tenvo::catalogue {
namespace {

using testing::make_image;
using testing::open_image;
using testing::text_file;

std::vector<std::uint8_t> random_bytes(std::size_t size, unsigned seed) {
    std::mt19937 gen(seed);
    std::vector<std::uint8_t> bytes(size);
    for (auto& b : bytes) b = static_cast<std::uint8_t>(gen());
    return bytes;
}

TEST(CatalogueImage, EveryFileComesBackByteForByte) {
    std::vector<InputFile> files{
        text_file("/index.html", "<!doctype html><title>t</title>"),
        {"/empty.txt", {}},
        {"/audio/track.m4a", random_bytes(700 * 1024, 1)},  // past the large-file threshold
        {"/images/presets/truck.jpg", random_bytes(4097, 2)},
        text_file("/data/kanji/漢字 n5.json", R"({"kanji":"日"})"),
        text_file("/assets/deep/a/b/c/module-AbCd_-12.js", "export const x = 1;\r\n"),
    };
    // Six hand-picked files plus 300 generated ones, so the catalogue must hold 306 entries.
    for (int i = 0; i < 300; ++i)
        files.push_back(text_file("/data/gen/" + std::to_string(i) + ".json", std::to_string(i * i)));
    const auto originals = files;

    const auto image = make_image(files);
    const Catalogue catalogue = open_image(image);
    ASSERT_EQ(catalogue.size(), originals.size());
    for (const auto& file : originals) {
        const auto entry = catalogue.find(file.path);
        ASSERT_TRUE(entry) << file.path;
        EXPECT_EQ(entry->path, file.path);
        // expand must give back the exact input bytes, including the empty file and the CR LF
        // ending, which are kept as they are.
        const auto bytes = expand(*entry);
        ASSERT_TRUE(bytes) << file.path;
        EXPECT_EQ(*bytes, file.bytes) << file.path;
    }
}

TEST(CatalogueImage, LookupOfAbsentPathsMissesWithoutAllocating) {
    const auto image = make_image({text_file("/index.html", "x"), text_file("/a.js", "1"), text_file("/b.css", "2")});
    const Catalogue catalogue = open_image(image);
    // Counting covers the hit as well as the misses, so a successful find must not allocate
    // either. The flag is cleared before any gtest assertion, because assertions may allocate.
    g_allocations = 0;
    g_counting = true;
    const bool hit = catalogue.find("/a.js").has_value();
    // The misses are near neighbours of stored paths. They include one extra character, the empty
    // path and the root. They also include a stored name followed by a NUL, which the explicit
    // length 6 keeps in the view, and a stored file with a trailing slash.
    const bool misses = !catalogue.find("/a.jsx") && !catalogue.find("") && !catalogue.find("/") &&
                        !catalogue.find(std::string_view("/a.js\0", 6)) && !catalogue.find("/index.html/");
    g_counting = false;
    EXPECT_TRUE(hit);
    EXPECT_TRUE(misses);
    EXPECT_EQ(g_allocations.load(), 0);
}

TEST(CatalogueImage, DamagedImagesAreRefused) {
    const auto good = make_image({text_file("/index.html", "x")});
    struct Case {
        const char* name;
        std::vector<std::byte> image;
    };
    std::vector<Case> cases;
    cases.push_back({"empty", {}});
    // Each damaged copy changes one thing about the good image: it is one byte short, has a
    // different first byte, or holds 99 at offset 8, which this test calls the version.
    cases.push_back({"truncated", std::vector<std::byte>(good.begin(), good.end() - 1)});
    auto wrong_magic = good;
    wrong_magic[0] = std::byte{'X'};
    cases.push_back({"wrong magic", wrong_magic});
    auto wrong_version = good;
    wrong_version[8] = std::byte{99};
    cases.push_back({"wrong version", wrong_version});
    for (const auto& c : cases) EXPECT_FALSE(Catalogue::open(c.image).ok()) << c.name;
    EXPECT_TRUE(Catalogue::open(good).ok());
}

TEST(CatalogueImage, DamagedStreamExpandsToNothing) {
    const std::string text(5000, 'a');
    auto image = make_image({text_file("/index.html", "x"), text_file("/big.txt", text)});
    const Catalogue catalogue = open_image(image);
    const auto entry = catalogue.find("/big.txt");
    ASSERT_TRUE(entry);
    ASSERT_TRUE(expand(*entry));

    // Cut the stream short, then corrupt its header bits.
    Entry truncated = *entry;
    truncated.stored = entry->stored.first(entry->stored.size() / 2);
    EXPECT_FALSE(expand(truncated));
    Entry longer_than_recorded = *entry;
    // A recorded size one below the 5000 bytes the stream really holds fails here, and one above
    // fails in the next case, so the length is checked in both directions.
    longer_than_recorded.expanded_size = text.size() - 1;
    EXPECT_FALSE(expand(longer_than_recorded));
    Entry shorter_than_recorded = *entry;
    shorter_than_recorded.expanded_size = text.size() + 1;
    EXPECT_FALSE(expand(shorter_than_recorded));
    std::vector<std::byte> garbage(entry->stored.begin(), entry->stored.end());
    for (auto& b : garbage) b = ~b;
    Entry corrupt = *entry;
    corrupt.stored = garbage;
    EXPECT_FALSE(expand(corrupt));
}

TEST(CatalogueImage, BuilderRefusesAmbiguousOrMissingInput) {
    EXPECT_FALSE(build_image({}).ok());
    EXPECT_FALSE(build_image({text_file("/a", "1"), text_file("/a", "2")}).ok());
    EXPECT_FALSE(build_image({text_file("no-slash", "1")}).ok());
}

TEST(ScriptHashes, LineEndingsAreReadAsLineFeeds) {
    const auto bytes = [](std::string_view s) { return std::vector<std::uint8_t>(s.begin(), s.end()); };
    const std::string lf = script_file_hash(bytes("a\nb\n"));
    EXPECT_EQ(script_file_hash(bytes("a\r\nb\r\n")), lf);
    EXPECT_EQ(script_file_hash(bytes("a\rb\r")), lf);
    // CR LF and a lone CR both hash like LF, but an extra blank line still changes the hash, so
    // each line break is converted one for one and none are collapsed.
    EXPECT_NE(script_file_hash(bytes("a\n\nb\n")), lf);
    // SHA-256 of no bytes, in the policy's quoted form.
    EXPECT_EQ(script_file_hash({}), "'sha256-47DEQpj8HBSa+/TImW+5JCeuQeRkm5NMpJWZG3hSuFU='");
}

TEST(ScriptHashes, OnlyInlineScriptsOfAPageAreHashed) {
    const std::string page = R"(<html><head><script type="module" src="/assets/index-AbCdEfGh.js"></script>)"
                             R"(<SCRIPT type="application/ld+json">{"a":1}</SCRIPT>)"
                             R"(<scripts>not a script</scripts><script data-x="a>b">)"
                             "\n  run();\n"
                             R"(</script><script src=x.js></script></head></html>)";
    // Of the script-like tags, two count: the upper-case SCRIPT with an ld+json type, and the
    // script whose quoted attribute holds a '>'. Tags with src and the <scripts> element are
    // skipped, and the hashes come in page order.
    const auto hashes = inline_script_hashes(page);
    ASSERT_EQ(hashes.size(), 2U);
    EXPECT_EQ(hashes[0], script_file_hash(std::vector<std::uint8_t>{'{', '"', 'a', '"', ':', '1', '}'}));
    const std::string body = "\n  run();\n";
    EXPECT_EQ(hashes[1], script_file_hash(std::vector<std::uint8_t>(body.begin(), body.end())));
    EXPECT_TRUE(inline_script_hashes("<script>unterminated").empty());
}

}  // namespace
}  // namespace tenvo::catalogue
