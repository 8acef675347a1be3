// The client in the shipping engine: it knows it runs in the desktop shell and reaches the
// stand-in server through its request pipeline, past the shell's content-security policy.
#include <gtest/gtest.h>

#include <chrono>
#include <string>

#include "stand_in.hpp"
#include "webdriver.hpp"

namespace tenvo::desktop_test {
namespace {

using std::chrono::seconds;

TEST(ClientInShell, DetectsTheDesktopHostAndReachesTheStandInServer) {
    auto server = StandIn::start();
    ASSERT_TRUE(server.ok()) << server.error();

    ScratchHome home;
    auto started = WebDriver::start(environment_with(home.variables()));
    ASSERT_TRUE(started.ok()) << started.error();
    auto driver = std::move(started).value();
    ASSERT_TRUE(driver->new_session(std::string(TENVO_EXECUTABLE)).ok());

    std::string seen;
    const bool live = wait_until(
        [&] {
            const auto state = driver->execute(
                "const d = document.documentElement.dataset;"
                "return [d.tenvoHost || '', d.tenvoPlatform || '', d.tenvoContent || ''].join('|')");
            if (state.ok() && state.value().is_string()) seen = state.value().get<std::string>();
            return seen == "desktop|linux|live";
        },
        seconds(40));
    EXPECT_TRUE(live) << "host|platform|content was " << seen;

    // The content poll went through the pipeline, with the device headers.
    const auto log = server.value()->get("/__admin/requests");
    ASSERT_TRUE(log.is_object()) << "no request log";
    bool content_with_headers = false;
    for (const auto& request : log["requests"]) {
        if (request.value("path", "") != "/api/content") continue;
        const auto& headers = request["headers"];
        content_with_headers = content_with_headers ||
                               (headers.contains("x-tenvo-device-id") && headers.value("x-tenvo-platform", "") != "");
    }
    EXPECT_TRUE(content_with_headers) << log.dump().substr(0, 2000);
}

}  // namespace
}  // namespace tenvo::desktop_test
