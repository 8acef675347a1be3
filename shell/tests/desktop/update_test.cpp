// Signed updates in the real window: a 1.3.0 program finds a newer signed build on the stand-in
// server, shows the download, installs it over itself, restarts, and 1.4.0 runs; a package
// changed on the way is refused and 1.3.0 keeps running with the failure shown.
#include <gtest/gtest.h>

#include <sys/stat.h>

#include <algorithm>
#include <chrono>
#include <filesystem>
#include <fstream>
#include <iterator>
#include <memory>
#include <set>
#include <string>

#include "stand_in.hpp"
#include "webdriver.hpp"

namespace tenvo::desktop_test {
namespace {

namespace fs = std::filesystem;
using std::chrono::seconds;

std::string read_file(const fs::path& path) {
    std::ifstream in(path, std::ios::binary);
    return {std::istreambuf_iterator<char>(in), {}};
}

std::string base64_of(const std::string& text) {
    return run_command("printf %s " + shell_word(text) + " | base64 -w0");
}

// A signing key made for this run with the signing tool, and the packages it signs.
class SigningKey {
public:
    explicit SigningKey(const fs::path& dir) : dir_(dir) {
        fs::create_directories(dir_);
        run_command("minisign -G -W -f -p " + shell_word((dir_ / "test.pub").string()) + " -s " +
                    shell_word((dir_ / "test.key").string()));
    }
    // The form the shell's configuration takes: Base64 of the public key file.
    [[nodiscard]] std::string configured() const { return base64_of(read_file(dir_ / "test.pub")); }
    // The text of the package's signature file.
    [[nodiscard]] std::string sign(const fs::path& package, const std::string& comment) const {
        run_command("minisign -S -s " + shell_word((dir_ / "test.key").string()) + " -m " +
                    shell_word(package.string()) + " -t " + shell_word(comment));
        return read_file(package.string() + ".minisig");
    }

private:
    fs::path dir_;
};

// A driver attached to the shell listening for automation at `target`, once the client runs
// (past the language chooser of a first start, answered the way a user would).
std::unique_ptr<WebDriver> attach(const std::map<std::string, std::string>& environment, const std::string& target) {
    auto driver = WebDriver::attach(
        environment, target,
        "document.querySelector('[data-testid=\"language-chooser\"] button[data-lang=\"ja\"]')?.click();"
        "return document.readyState === 'complete' && !!window.__SHELL_BRIDGE__ &&"
        " document.documentElement.dataset.tenvoMounted === 'true'",
        seconds(60));
    return driver ? std::move(driver).value() : nullptr;
}

std::set<pid_t> web_processes_of(pid_t shell) {
    std::set<pid_t> found;
    for (const pid_t child : children_of(shell)) {
        if (process_name(child).starts_with("WebKitWebProces")) found.insert(child);
    }
    return found;
}

std::string shell_version(WebDriver& page) {
    const auto answer = page.invoke("plugin:app|version");
    return answer.ok() && answer.value().contains("ok") ? answer.value()["ok"].get<std::string>() : "";
}

// The soft banner's status and text, or nothing while it is not shown.
std::optional<std::pair<std::string, std::string>> banner(WebDriver& page) {
    const auto found = page.execute(
        "const b = document.querySelector('.tenvo-soft-update-banner');"
        "return b ? [b.dataset.updateStatus, b.textContent, b.querySelector('.tenvo-update__text').title] : null;");
    if (!found.ok() || !found.value().is_array()) return std::nullopt;
    return std::pair(found.value()[0].get<std::string>(),
                     found.value()[1].get<std::string>() + "\n" + found.value()[2].get<std::string>());
}

// A 1.3.0 program copied into a folder of its own, the 1.4.0 build signed beside it, and the
// stand-in server offering that build.
class SignedUpdate : public ::testing::Test {
protected:
    void SetUp() override {
        auto server = StandIn::start();
        ASSERT_TRUE(server.ok()) << server.error();
        server_ = std::move(server).value();
        char pattern[] = "/tmp/tenvo-update-test-XXXXXX";  // NOLINT
        dir_ = mkdtemp(pattern);
        program_ = dir_ / "app" / "tenvo";
        fs::create_directories(program_.parent_path());
        fs::copy_file(TENVO_EXECUTABLE, program_);
        fs::permissions(program_, fs::perms::owner_all | fs::perms::group_read | fs::perms::group_exec);
        original_ = read_file(program_);
        package_ = dir_ / "published" / "tenvo";
        fs::create_directories(package_.parent_path());
        fs::copy_file(TENVO_NEXT_EXECUTABLE, package_);
        key_ = std::make_unique<SigningKey>(dir_ / "keys");
        signature_ = key_->sign(package_, "tenvo 1.4.0 linux-x86_64");
        ASSERT_FALSE(signature_.empty()) << "minisign did not sign";
    }
    void TearDown() override {
        shell_.reset();
        server_.reset();
        fs::remove_all(dir_);
    }

    // The stand-in offers the signed 1.4.0 build. A gated download stops after its first piece
    // until the test lets it go on, so its progress can be watched without a race.
    void offer(bool tamper, bool gate) {
        const auto piece = static_cast<std::int64_t>(fs::file_size(package_) / 16 + 1);
        const auto answer = server_->put("/__admin/updates", {{"version", "1.4.0"},
                                                              {"notes", "Faster maps"},
                                                              {"file", package_.string()},
                                                              {"signature", signature_},
                                                              {"tamper", tamper},
                                                              {"gate", gate},
                                                              {"chunkBytes", piece},
                                                              {"chunkDelayMs", 50}});
        ASSERT_TRUE(answer.contains("release")) << answer.dump();
    }

    std::unique_ptr<WebDriver> launch() {
        auto variables = home_.variables();
        variables["WEBKIT_INSPECTOR_SERVER"] = target_;
        variables["TENVO_UPDATE_PUBLIC_KEY"] = key_->configured();
        environment_ = environment_with(variables);
        auto shell = ChildProcess::spawn({program_.string()}, environment_);
        if (!shell) return nullptr;
        shell_ = std::move(shell).value();
        return attach(environment_, target_);
    }

    std::unique_ptr<StandIn> server_;
    fs::path dir_;
    fs::path program_;
    fs::path package_;
    std::string original_;
    std::unique_ptr<SigningKey> key_;
    std::string signature_;
    ScratchHome home_;
    std::string target_ = "127.0.0.1:" + std::to_string(free_port());
    std::map<std::string, std::string> environment_;
    std::unique_ptr<ChildProcess> shell_;
};

TEST_F(SignedUpdate, ANewerSignedBuildIsDownloadedInstalledAndRunsAfterTheRestart) {
    offer(false, true);
    auto page = launch();
    ASSERT_TRUE(page) << "the 1.3.0 program did not start";
    EXPECT_EQ(shell_version(*page), "1.3.0");

    // The scheduled check finds 1.4.0 and downloads it in the background, showing how far it got.
    std::optional<std::pair<std::string, std::string>> shown;
    const bool downloading = wait_until(
        [&] {
            shown = banner(*page);
            return shown && shown->first == "downloading" && shown->second.find("v1.4.0") != std::string::npos &&
                   shown->second.find('%') != std::string::npos;
        },
        seconds(25));
    EXPECT_TRUE(downloading) << "no download progress shown: " << (shown ? shown->second : "no banner");
    EXPECT_EQ(read_file(program_), original_) << "installed before the download finished";
    const auto old_web = web_processes_of(shell_->pid());
    page.reset();
    (void)server_->post("/__admin/updates/continue", Json::object());

    // Installed over the program, then a soft restart once the user is idle: 1.4.0 runs.
    EXPECT_TRUE(wait_until([&] { return read_file(program_) == read_file(package_); }, seconds(60)))
        << "the package was not installed";
    const bool replaced = wait_until(
        [&] {
            const auto now = web_processes_of(shell_->pid());
            return !now.empty() && std::none_of(now.begin(), now.end(), [&](pid_t p) { return old_web.contains(p); });
        },
        seconds(60));
    ASSERT_TRUE(replaced) << "the program did not restart";
    ASSERT_FALSE(shell_->exited()) << "the program ended instead of restarting";
    auto after = attach(environment_, target_);
    ASSERT_TRUE(after) << "the restarted program did not come back";
    EXPECT_EQ(shell_version(*after), "1.4.0") << "1.4.0 does not run after the restart";
    EXPECT_EQ(fs::status(program_).permissions() & fs::perms::owner_exec, fs::perms::owner_exec);
    std::size_t beside = 0;
    for ([[maybe_unused]] const auto& entry : fs::directory_iterator(program_.parent_path())) ++beside;
    EXPECT_EQ(beside, 1U) << "nothing is left beside the executable";
}

TEST_F(SignedUpdate, APackageChangedOnTheWayIsRefusedAndTheFailureShows) {
    offer(true, false);
    auto page = launch();
    ASSERT_TRUE(page) << "the 1.3.0 program did not start";

    std::optional<std::pair<std::string, std::string>> failure;
    const bool failed = wait_until(
        [&] {
            failure = banner(*page);
            return failure && failure->first == "error";
        },
        seconds(90));
    ASSERT_TRUE(failed) << "no failure shown";
    EXPECT_NE(failure->second.find("UPDATE_SIGNATURE_INVALID"), std::string::npos) << failure->second;
    const auto downloads = server_->get("/__admin/updates/downloads");
    ASSERT_TRUE(downloads.contains("downloads")) << downloads.dump();
    ASSERT_FALSE(downloads["downloads"].empty());
    EXPECT_EQ(downloads["downloads"][0]["tampered"], true);

    EXPECT_EQ(read_file(program_), original_) << "the program was changed";
    EXPECT_EQ(shell_version(*page), "1.3.0");
    EXPECT_FALSE(shell_->exited());
    std::size_t beside = 0;
    for ([[maybe_unused]] const auto& entry : fs::directory_iterator(program_.parent_path())) ++beside;
    EXPECT_EQ(beside, 1U) << "nothing is left beside the executable";
    std::size_t cached = 0;
    if (fs::exists(home_.root() / "cache" / "jp.tenvo.desktop" / "updates")) {
        for ([[maybe_unused]] const auto& entry :
             fs::directory_iterator(home_.root() / "cache" / "jp.tenvo.desktop" / "updates"))
            ++cached;
    }
    EXPECT_EQ(cached, 0U) << "the refused download is removed";
}

}  // namespace
}  // namespace tenvo::desktop_test
