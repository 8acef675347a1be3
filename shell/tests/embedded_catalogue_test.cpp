/*
 * Checks the catalogue image linked into the executable in three ways. It compares the image with
 * the files in the client build and asset directories, checks the naming pattern of its `/assets/`
 * modules, and serves static pages through an `AssetServer` to inspect status, type, body and
 * Content-Security-Policy. Each test opens its own `Catalogue` from `embedded_image()`, so no test
 * depends on another's state. Entries are reached by path with `find` or by index with `entry_at`.
 */
#include <gtest/gtest.h>

#include "catalogue/embedded.hpp"
#include "catalogue/request.hpp"
#include "catalogue_builder.hpp"
#include "catalogue_fixture.hpp"

#include <regex>

namespace tenvo::catalogue {
namespace {

// The catalogue linked into the executable holds exactly the client build and the assets.
TEST(EmbeddedCatalogue, MatchesTheFilesItWasBuiltFrom) {
    auto files = collect_files({TENVO_CLIENT_DIST, TENVO_ASSETS_DIR});
    ASSERT_TRUE(files.ok()) << files.error();
    const auto catalogue = Catalogue::open(embedded_image());
    ASSERT_TRUE(catalogue.ok()) << catalogue.error();
    // Equal sizes, together with every source file being found below, leave no room for extra
    // entries in the image.
    EXPECT_EQ(catalogue->size(), files->size());
    std::uint32_t scripts = 0;
    for (const auto& file : files.value()) {
        const auto entry = catalogue->find(file.path);
        ASSERT_TRUE(entry) << file.path;
        // Comparing after `expand` checks that the stored form gives back the exact source bytes.
        EXPECT_EQ(expand(*entry), file.bytes) << file.path;
        // Both `.js` and `.mjs` count, because `script_hash_count` is expected to hold one hash
        // per script file of either kind.
        if (file.path.ends_with(".js") || file.path.ends_with(".mjs")) ++scripts;
        if (file.path.ends_with(".html")) {
            EXPECT_EQ(catalogue->page_hash_count(*entry), 1U) << file.path << " has one structured-data script";
        }
    }
    EXPECT_EQ(catalogue->script_hash_count(), scripts);
}

TEST(EmbeddedCatalogue, ClientModulesCarryContentHashedNames) {
    const auto catalogue = Catalogue::open(embedded_image());
    ASSERT_TRUE(catalogue.ok());
    // `regex_match` must match the whole path: a base name, a hyphen, exactly eight characters
    // from `[A-Za-z0-9_-]`, then the extension. `/assets/index-AbC12_-x.js` matches, but
    // `/assets/index.js` does not. A hyphenated base such as `vendor-lib-12345678.css` still
    // matches by backtracking.
    const std::regex module_name(R"(/assets/[A-Za-z0-9_.-]+-[A-Za-z0-9_-]{8}\.(js|mjs|css))");
    std::uint32_t modules = 0;
    for (std::uint32_t i = 0; i < catalogue->size(); ++i) {
        const auto entry = catalogue->entry_at(i);
        ASSERT_TRUE(entry);
        if (!entry->path.starts_with("/assets/")) continue;
        ++modules;
        EXPECT_TRUE(std::regex_match(std::string(entry->path), module_name)) << entry->path;
    }
    // Without this check, an image with no `/assets/` entries would pass the loop without testing
    // anything.
    EXPECT_GT(modules, 0U);
}

// The static pages the client links to answer at their short addresses, each under a policy
// that lists its own structured-data hash, with a style nonce exactly where it has a style.
TEST(EmbeddedCatalogue, StaticPagesAnswerAtTheirAddressesUnderTheirPolicy) {
    const auto catalogue = Catalogue::open(embedded_image());
    ASSERT_TRUE(catalogue.ok()) << catalogue.error();
    // The base policy has no page hash or style nonce, so any hash or nonce found in a response
    // was added by the server for that page.
    const AssetServer server(catalogue.value(), Policy::parse("default-src 'self'; script-src 'self' 'unsafe-inline'"),
                             "tenvo://localhost");
    struct Case {
        std::string_view url;
        std::string_view page;
        bool styled;
    };
    for (const Case& c :
         {Case{"tenvo://localhost/privacy?lang=ru", "/privacy.html", false},
          Case{"tenvo://localhost/guide/", "/guide.html", true}, Case{"tenvo://localhost/terms", "/terms.html", false},
          Case{"tenvo://localhost/support", "/support.html", false},
          Case{"tenvo://localhost/tokushoho#en", "/tokushoho.html", false},
          Case{"tenvo://localhost/delete-account", "/delete-account.html", true}}) {
        const auto entry = catalogue->find(c.page);
        ASSERT_TRUE(entry) << c.page;
        const auto response = server.serve(c.url);
        const std::string body(response.body.begin(), response.body.end());
        EXPECT_EQ(response.status, 200) << c.url;
        EXPECT_EQ(response.content_type, "text/html") << c.url;
        EXPECT_NE(body.find("<script type=\"application/ld+json\">"), std::string::npos) << c.url;
        // The served body must have had its nonce placeholder replaced, whether or not the page is
        // styled.
        EXPECT_EQ(body.find("__SHELL_STYLE_NONCE__"), std::string::npos) << c.url;
        ASSERT_EQ(catalogue->page_hash_count(*entry), 1U) << c.page;
        EXPECT_NE(response.content_security_policy.find(catalogue->page_hash(*entry, 0)), std::string::npos) << c.url;
        // Pages marked `styled` must get a `style-src 'self' 'nonce-…` directive, and the others
        // must not.
        const bool nonced = response.content_security_policy.find("style-src 'self' 'nonce-") != std::string::npos;
        EXPECT_EQ(nonced, c.styled) << c.url << ": " << response.content_security_policy.substr(0, 120);
    }
}

}  // namespace
}  // namespace tenvo::catalogue
