// The client in the shipping engine: it knows it runs in the desktop shell and reaches the
// stand-in server through its request pipeline, past the shell's content-security policy.
#include <gtest/gtest.h>

#include <array>
#include <chrono>
#include <cstdio>
#include <filesystem>
#include <memory>
#include <string>

#include "build_config.hpp"
#include "webdriver.hpp"

namespace tenvo::desktop_test {
namespace {

using std::chrono::seconds;

std::string run(const std::string& command) {
    std::string out;
    const std::string quiet = command + " 2>/dev/null";
    std::unique_ptr<FILE, int (*)(FILE*)> pipe(::popen(quiet.c_str(), "r"), ::pclose);
    if (!pipe) return out;
    std::array<char, 4096> buffer{};
    while (const std::size_t got = std::fread(buffer.data(), 1, buffer.size(), pipe.get()))
        out.append(buffer.data(), got);
    return out;
}

TEST(ClientInShell, DetectsTheDesktopHostAndReachesTheStandInServer) {
    // The client was built against this origin, so the stand-in must listen there.
    const std::string api(build_config::kApiOrigin);
    const std::string port = api.substr(api.rfind(':') + 1);
    ASSERT_TRUE(api.starts_with("http://127.0.0.1:")) << "a development build is needed: " << api;

    const std::filesystem::path data = std::filesystem::temp_directory_path() / ("tenvo-shell-devserver-" + port);
    std::filesystem::remove_all(data);
    auto server = ChildProcess::spawn({TENVO_NODE, TENVO_DEVSERVER, "--port", port, "--data", data.string()},
                                      environment_with({}));
    ASSERT_TRUE(server.ok()) << server.error();
    const std::string admin = "curl -fsS --max-time 5 " + api;
    ASSERT_TRUE(
        wait_until([&] { return run(admin + "/api/health").find("\"ok\":true") != std::string::npos; }, seconds(20)))
        << "the stand-in server did not start on " << api;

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
    const auto log = Json::parse(run(admin + "/__admin/requests"), nullptr, false);
    ASSERT_TRUE(log.is_object()) << "no request log";
    bool content_with_headers = false;
    for (const auto& request : log["requests"]) {
        if (request.value("path", "") != "/api/content") continue;
        const auto& headers = request["headers"];
        content_with_headers = content_with_headers ||
                               (headers.contains("x-tenvo-device-id") && headers.value("x-tenvo-platform", "") != "");
    }
    EXPECT_TRUE(content_with_headers) << log.dump().substr(0, 2000);
    std::filesystem::remove_all(data);
}

}  // namespace
}  // namespace tenvo::desktop_test
