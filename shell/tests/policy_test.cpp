/*
 * Tests the content security policy model. Policy::parse turns header text into ordered
 * directives, and serialize writes them back. apply_page_policy adds 'self', per-page nonces and
 * script hashes while filling in the page's nonce placeholders. The shell's own policy from
 * app::content_security_policy must hold fixed directives in a fixed order. Nonces come from an
 * injected counter, so the expected strings are exact.
 */
#include <gtest/gtest.h>

#include <algorithm>
#include <set>

#include "app/app_config.hpp"
#include "build_config.hpp"
#include "catalogue/policy.hpp"

namespace tenvo::catalogue {
namespace {

// Names are lowercased, spaces and tabs collapse, empty segments vanish and a repeated directive
// keeps only its first occurrence, so script-src b is lost.
TEST(Policy, ParsesAndSerialisesInOrder) {
    struct Case {
        std::string_view text;
        std::string_view serialised;
    };
    const Case cases[] = {
        {"default-src 'self'; img-src 'self' data:", "default-src 'self'; img-src 'self' data:"},
        {"  default-src\t'self'  ;;  IMG-SRC https: ;", "default-src 'self'; img-src https:"},
        {"script-src a; script-src b; style-src c", "script-src a; style-src c"},
        {"upgrade-insecure-requests; object-src 'none'", "upgrade-insecure-requests; object-src 'none'"},
        {"", ""},
        {";;;", ""},
    };
    for (const auto& c : cases) EXPECT_EQ(Policy::parse(c.text).serialize(), c.serialised) << c.text;
}

// Script nonces are drawn before style nonces whatever the page order: in the last case the script
// placeholder gets 1 and the style one gets 2, giving 21. A directive the base lacks is created
// with 'self'. A directive that already has sources gets 'self' appended after them unless it is
// present, then nonces, then hashes.
TEST(Policy, EverySourceGetsSelfAndNonces) {
    std::uint64_t n = 0;
    const auto counter = [&] { return ++n; };
    struct Case {
        std::string_view base;
        std::string_view page;
        std::vector<std::string_view> hashes;
        std::string_view policy;
        std::string_view edited;
    };
    const std::vector<Case> cases{
        {"default-src 'self'", "<p>no tokens</p>", {}, "default-src 'self'", "<p>no tokens</p>"},
        {"default-src 'self'", "x", {"'sha256-A'"}, "default-src 'self'; script-src 'self' 'sha256-A'", "x"},
        {"script-src blob:",
         "a __SHELL_SCRIPT_NONCE__ b __SHELL_SCRIPT_NONCE__",
         {"'sha256-A'"},
         "script-src blob: 'self' 'nonce-1' 'nonce-2' 'sha256-A'",
         "a 1 b 2"},
        {"style-src 'self' 'unsafe-inline'",
         "<style nonce=\"__SHELL_STYLE_NONCE__\">",
         {},
         "style-src 'self' 'unsafe-inline' 'nonce-1'",
         "<style nonce=\"1\">"},
        {"",
         "__SHELL_STYLE_NONCE____SHELL_SCRIPT_NONCE__",
         {},
         "script-src 'self' 'nonce-1'; style-src 'self' 'nonce-2'",
         "21"},
    };
    for (const auto& c : cases) {
        // Reset so each case's first nonce is 1.
        n = 0;
        const auto result = apply_page_policy(std::string(c.page), Policy::parse(c.base), c.hashes, counter);
        EXPECT_EQ(result.policy, c.policy) << c.base << " / " << c.page;
        EXPECT_EQ(result.page, c.edited) << c.base << " / " << c.page;
    }
}

// A repeat among 64 draws of 64-bit values is practically impossible unless random_nonce repeats
// itself.
TEST(Policy, RandomNoncesDiffer) {
    std::set<std::uint64_t> seen;
    for (int i = 0; i < 64; ++i) seen.insert(random_nonce());
    EXPECT_EQ(seen.size(), 64U);
}

TEST(ShellPolicy, DirectivesInTheirFixedOrder) {
    const Policy policy = Policy::parse(app::content_security_policy());
    std::vector<std::string> names;
    for (const auto& [name, sources] : policy.directives()) names.push_back(name);
    EXPECT_EQ(names,
              (std::vector<std::string>{"default-src", "script-src", "style-src", "font-src", "img-src", "media-src",
                                        "connect-src", "worker-src", "child-src", "frame-src", "object-src"}));
    const auto* scripts = policy.find("script-src");
    ASSERT_NE(scripts, nullptr);
    EXPECT_EQ(*scripts, (std::vector<std::string>{"'self'", "blob:", "'unsafe-inline'", "'wasm-unsafe-eval'"}));
    const auto* connect = policy.find("connect-src");
    ASSERT_NE(connect, nullptr);
    for (const auto& source : *connect) {
        // The first of ; , quotes or space must be a quoted keyword's opening quote, or absent for
        // any other source, since any of them would cut or end the source inside the header.
        EXPECT_EQ(source.find_first_of(";,'\" "), source.starts_with('\'') ? 0U : std::string::npos) << source;
    }
}

TEST(ShellPolicy, FixedSourcesOfEachDirective) {
    const Policy policy = Policy::parse(app::content_security_policy());
    // Only the head of each directive is fixed, and more sources may follow. The ASSERTs here
    // return from the lambda alone, not from the test.
    const auto starts_with = [&](std::string_view name, const std::vector<std::string>& head) {
        const auto* sources = policy.find(name);
        ASSERT_NE(sources, nullptr) << name;
        ASSERT_GE(sources->size(), head.size()) << name;
        EXPECT_EQ(std::vector<std::string>(sources->begin(), sources->begin() + static_cast<long>(head.size())), head)
            << name;
    };
    starts_with("default-src", {"'self'", "ipc:", "http://ipc.localhost", "https://ipc.localhost"});
    // default-src alone is pinned to exactly its four sources.
    EXPECT_EQ(policy.find("default-src")->size(), 4U);
    starts_with("style-src", {"'self'", "'unsafe-inline'"});
    starts_with("font-src", {"'self'", "data:"});
    starts_with("img-src", {"'self'", "data:", "blob:", "https:"});
    starts_with("media-src", {"'self'", "data:", "blob:", "mediastream:", app::origin_of(build_config::kApiOrigin)});
    starts_with("connect-src", {"'self'", "blob:", "ipc:", "http://ipc.localhost", "https://ipc.localhost",
                                app::origin_of(build_config::kApiOrigin)});
    // These four directives hold nothing beyond 'self' and blob:.
    for (const auto* name : {"worker-src", "child-src", "frame-src", "object-src"}) {
        EXPECT_EQ(*policy.find(name), (std::vector<std::string>{"'self'", "blob:"})) << name;
    }
    const auto* connect = policy.find("connect-src");
    // The wildcard of kMakerDomain may sit anywhere after the fixed head.
    EXPECT_NE(std::find(connect->begin(), connect->end(), "https://*." + std::string(build_config::kMakerDomain)),
              connect->end());
}

// origin_of keeps scheme, host and port, drops path and query, leaves a wildcard host as it is and
// yields empty text for anything that is not a URL.
TEST(ShellPolicy, OriginOfDropsPathsAndKeepsWildcards) {
    EXPECT_EQ(app::origin_of("https://a.example/x/y?z"), "https://a.example");
    EXPECT_EQ(app::origin_of("http://127.0.0.1:8787/svc/osm"), "http://127.0.0.1:8787");
    EXPECT_EQ(app::origin_of("https://*.tile.example"), "https://*.tile.example");
    EXPECT_EQ(app::origin_of("not a url"), "");
}

}  // namespace
}  // namespace tenvo::catalogue
