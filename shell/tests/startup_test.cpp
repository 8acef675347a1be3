// Start-up rules: the environment, the context thread, the update key, the window record and
// where downloads go.
#include <gtest/gtest.h>
#include <pthread.h>

#include <filesystem>
#include <fstream>
#include <string>
#include <vector>

#include "app/app_config.hpp"
#include "app/downloads.hpp"
#include "app/startup.hpp"
#include "build_config.hpp"
#include "support/test_error.hpp"
#include "updater/minisign.hpp"

namespace tenvo::app {
namespace {

// dmabuf_value_for gets the current value, or nullptr when unset, and gives the value to set. That
// value is 1 when unset, and nothing for any existing value, even an empty one or 0.
TEST(Environment, DmabufRendererIsTurnedOffOnlyWhenUnset) {
    EXPECT_EQ(dmabuf_value_for(nullptr), std::optional<std::string_view>("1"));
    for (const char* value : {"0", "", "1", "yes"}) EXPECT_EQ(dmabuf_value_for(value), std::nullopt) << value;
}

// The work reads its own thread's stack size through pthread_getattr_np and compares thread ids,
// so both are checked from inside the thread.
TEST(ContextThread, RunsTheWorkOnItsOwnThreadWithAnEightMebibyteStack) {
    const pthread_t caller = pthread_self();
    std::size_t stack = 0;
    bool other_thread = false;
    const std::function<Result<int>()> work = [&]() -> Result<int> {
        pthread_attr_t attributes;
        pthread_getattr_np(pthread_self(), &attributes);
        pthread_attr_getstacksize(&attributes, &stack);
        pthread_attr_destroy(&attributes);
        other_thread = pthread_equal(caller, pthread_self()) == 0;
        return 42;
    };
    const auto result = run_with_large_stack(work);
    ASSERT_TRUE(result.ok());
    EXPECT_EQ(result.value(), 42);
    EXPECT_TRUE(other_thread);
    // GE rather than EQ leaves room for a larger stack.
    EXPECT_GE(stack, std::size_t{8} * 1024 * 1024);

    const std::function<Result<int>()> failing = [] { return Result<int>(Error{TestErrc::kFailed, "broken"}); };
    const auto failed = run_with_large_stack(failing);
    ASSERT_FALSE(failed.ok());
    EXPECT_EQ(failed.error().message(), "broken");
    // A failing work's Error comes back as it was, with both its message and its code.
    EXPECT_TRUE(failed.error().is(TestErrc::kFailed)) << "the work's own code, never the thread's";
}

// Both endpoints build on the API origin, and the double-braced fields stay as they are in the
// configured text.
TEST(UpdaterConfig, EndpointsInOrderAndTheConfiguredKeyReads) {
    const auto config = updater_config();
    EXPECT_EQ(config.endpoints[0],
              origin_of(build_config::kApiOrigin) + "/api/desktop-updates/{{target}}/{{arch}}/{{current_version}}");
    EXPECT_EQ(config.endpoints[1], origin_of(build_config::kApiOrigin) + "/downloads/latest.json");
    EXPECT_EQ(config.windows_install_mode, "passive");
    // The configured key's length is pinned, and the key must parse as a minisign public key.
    EXPECT_EQ(config.pubkey.size(), 152U);
    EXPECT_TRUE(updater::parse_configured_public_key(config.pubkey).ok());
}

TEST(WindowRecord, TheOneWindow) {
    EXPECT_EQ(kMainWindow.label, "main");
    EXPECT_EQ(kMainWindow.title, "Tenvo");
    EXPECT_EQ(std::pair(kMainWindow.width, kMainWindow.height), std::pair(1360, 860));
    EXPECT_EQ(std::pair(kMainWindow.min_width, kMainWindow.min_height), std::pair(960, 640));
    // own_origin depends on kLoadFromDevServer, so the expected value follows the same switch.
    EXPECT_EQ(own_origin(), kLoadFromDevServer ? kDevServerOrigin : kOrigin);
}

// Directory parts go for both slash kinds, as do leading dots, control characters and trailing
// dots and spaces. An empty result becomes download, and non-ASCII names pass unchanged.
TEST(Downloads, NamesAreMadeSafe) {
    const std::vector<std::pair<std::string, std::string>> cases{
        {"resume.pdf", "resume.pdf"},
        {"../../.bashrc", "bashrc"},
        {"/etc/passwd", "passwd"},
        {"C:\\Users\\x\\report.csv", "report.csv"},
        {"a\nb\x01.pdf", "ab.pdf"},
        {"...", "download"},
        {"", "download"},
        {"name. ", "name"},
        {"履歴書.pdf", "履歴書.pdf"},
    };
    for (const auto& [in, out] : cases) EXPECT_EQ(safe_file_name(in), out) << in;
    // 100 characters of three UTF-8 bytes each plus .pdf make 304 bytes. The cut must fit in 200
    // bytes, keep the extension and end on a whole character.
    std::string long_name;
    for (int i = 0; i < 100; ++i) long_name += "履";
    const auto cut = safe_file_name(long_name + ".pdf");
    EXPECT_LE(cut.size(), 200U);
    EXPECT_TRUE(cut.ends_with("履.pdf")) << cut;
}

// Each test run uses a folder named after its pid and empties it first.
TEST(Downloads, NeverOverwriteAnExistingFile) {
    const auto folder = std::filesystem::temp_directory_path() / ("tenvo-downloads-" + std::to_string(getpid()));
    std::filesystem::remove_all(folder);
    std::filesystem::create_directories(folder);
    std::ofstream(folder / "resume.pdf") << "precious";
    // The second reservation gets (2), so the first must already hold (1) on disk. The existing
    // file keeps its content.
    const auto first = reserve_download_path(folder, "resume.pdf");
    const auto second = reserve_download_path(folder, "resume.pdf");
    ASSERT_TRUE(first.ok() && second.ok());
    EXPECT_EQ(first.value(), folder / "resume (1).pdf");
    EXPECT_EQ(second.value(), folder / "resume (2).pdf");
    std::ifstream kept(folder / "resume.pdf");
    std::string text;
    kept >> text;
    EXPECT_EQ(text, "precious");
    // A folder that does not exist yet is accepted, and the name is used unchanged.
    const auto fresh = reserve_download_path(folder / "new", "notes");
    ASSERT_TRUE(fresh.ok());
    EXPECT_EQ(fresh.value(), folder / "new" / "notes");
    // The number goes before the last extension only, and a leading dot does not start an
    // extension.
    EXPECT_EQ(numbered_name("archive.tar.gz", 3), "archive.tar (3).gz");
    EXPECT_EQ(numbered_name(".env", 1), ".env (1)");
    std::filesystem::remove_all(folder);
}

}  // namespace
}  // namespace tenvo::app
