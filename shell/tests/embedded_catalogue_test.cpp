#include <gtest/gtest.h>

#include "catalogue/embedded.hpp"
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
    EXPECT_EQ(catalogue->size(), files->size());
    std::uint32_t scripts = 0;
    for (const auto& file : files.value()) {
        const auto entry = catalogue->find(file.path);
        ASSERT_TRUE(entry) << file.path;
        EXPECT_EQ(expand(*entry), file.bytes) << file.path;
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
    const std::regex module_name(R"(/assets/[A-Za-z0-9_.-]+-[A-Za-z0-9_-]{8}\.(js|mjs|css))");
    std::uint32_t modules = 0;
    for (std::uint32_t i = 0; i < catalogue->size(); ++i) {
        const auto entry = catalogue->entry_at(i);
        ASSERT_TRUE(entry);
        if (!entry->path.starts_with("/assets/")) continue;
        ++modules;
        EXPECT_TRUE(std::regex_match(std::string(entry->path), module_name)) << entry->path;
    }
    EXPECT_GT(modules, 0U);
}

}  // namespace
}  // namespace tenvo::catalogue
