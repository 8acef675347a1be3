// The opener's URL scope: mailto:, tel:, http:// and https:// only, and nothing malformed.
#include <gtest/gtest.h>

#include <optional>
#include <string>
#include <vector>

#include "ipc/url_scope.hpp"

namespace tenvo::ipc {
namespace {

// Each case pairs a URL with what check_open_url should hand back, or nullopt where it must
// refuse. Accepted URLs come back unchanged except for the scheme, which the HTTPS case expects
// lowercased while the host keeps its case.
TEST(OpenerScope, AllowsOnlyTheFourSchemes) {
    struct Case {
        std::string url;
        std::optional<std::string> opened;
    };
    // Refused cases include every other scheme, the allowed schemes with no host or an empty body,
    // scheme-relative and bare hosts, control characters, a space, DEL, a non-ASCII host, a
    // leading space and a URL whose prefix's 20 characters push it past kMaxOpenUrlLength. The
    // explicit length 22 keeps the embedded NUL and the x after it, which a plain C string would
    // cut off.
    const std::vector<Case> cases{
        {"https://example.org/jobs?id=1#top", "https://example.org/jobs?id=1#top"},
        {"http://example.org", "http://example.org"},
        {"HTTPS://Example.org/x", "https://Example.org/x"},
        {"http://user@example.org:8080/", "http://user@example.org:8080/"},
        {"http://[::1]:8080/", "http://[::1]:8080/"},
        {"mailto:support@example.org?subject=Hi%20there", "mailto:support@example.org?subject=Hi%20there"},
        {"tel:+81-3-1234-5678", "tel:+81-3-1234-5678"},
        {"https://example.org/%E6%97%A5", "https://example.org/%E6%97%A5"},
        {"file:///etc/passwd", std::nullopt},
        {"ftp://example.org/file", std::nullopt},
        {"javascript:alert(1)", std::nullopt},
        {"data:text/html,<b>x</b>", std::nullopt},
        {"tenvo://localhost/index.html", std::nullopt},
        {"blob:tenvo://localhost/abc", std::nullopt},
        {"smb://server/share", std::nullopt},
        {"https:example.org", std::nullopt},
        {"https://", std::nullopt},
        {"https:///path", std::nullopt},
        {"https://user@/path", std::nullopt},
        {"https://:443/", std::nullopt},
        {"mailto:", std::nullopt},
        {"tel:", std::nullopt},
        {"//example.org", std::nullopt},
        {"example.org", std::nullopt},
        {"", std::nullopt},
        {"https://example.org/\n", std::nullopt},
        {"https://example.org/a\rb", std::nullopt},
        {std::string("https://example.org/\0x", 22), std::nullopt},
        {"https://example.org/a b", std::nullopt},
        {"https://example.org/\x7f", std::nullopt},
        {"https://exämple.org/", std::nullopt},
        {" https://example.org", std::nullopt},
        {"https://example.org/" + std::string(kMaxOpenUrlLength, 'a'), std::nullopt},
    };
    for (const auto& c : cases) {
        const auto checked = check_open_url(c.url);
        // ASSERT ends the test at the first mismatch. The message shows at most 60 characters of
        // the URL, so the long case stays readable, and it adds the refusal's message only when
        // there is one.
        ASSERT_EQ(checked.ok(), c.opened.has_value())
            << c.url.substr(0, 60) << ": " << (checked ? "" : checked.error().message());
        if (checked) {
            EXPECT_EQ(checked.value(), *c.opened);
        }
    }
}

}  // namespace
}  // namespace tenvo::ipc
