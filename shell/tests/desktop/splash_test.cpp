// Starts the real executable on a virtual screen and watches what it draws: the splash from
// the embedded start page first, then the client's own screen once its module has run (the
// language chooser on a first start, else the main frame).
#include <gtest/gtest.h>
#include <gtk/gtk.h>
#include <signal.h>
#include <sys/wait.h>

#include <chrono>
#include <string>
#include <thread>

#include "screen.hpp"

namespace tenvo::desktop_test {
namespace {

using Clock = std::chrono::steady_clock;

bool splash_background(Rgb p) {
    return std::abs(p.r - 0xf2) <= 2 && std::abs(p.g - 0xf2) <= 2 && std::abs(p.b - 0xf7) <= 2;
}
// The language chooser's cards, shown on a first start in place of the main frame.
bool chooser_card(Rgb p) {
    return p.r >= 250 && p.g >= 250 && p.b >= 250;
}
// The logo tile's blue-to-violet gradient.
bool logo_tile(Rgb p) {
    return p.b >= 190 && p.r <= 150 && p.g <= 115 && p.b - p.g >= 90;
}

class Shell {
public:
    Shell() {
        gchar* argv[] = {const_cast<gchar*>(TENVO_EXECUTABLE), nullptr};  // NOLINT
        GError* error = nullptr;
        started_ = g_spawn_async(nullptr, argv, nullptr, G_SPAWN_DO_NOT_REAP_CHILD, nullptr, nullptr, &pid_, &error);
        if (error != nullptr) {
            ADD_FAILURE() << error->message;
            g_error_free(error);
        }
    }
    Shell(const Shell&) = delete;
    Shell& operator=(const Shell&) = delete;
    ~Shell() {
        if (!started_ || exited_) return;
        kill(pid_, SIGTERM);
        int status = 0;
        waitpid(pid_, &status, 0);
    }
    [[nodiscard]] bool started() const { return started_; }
    bool exited() {
        int status = 0;
        if (!exited_ && waitpid(pid_, &status, WNOHANG) == pid_) exited_ = true;
        return exited_;
    }

private:
    GPid pid_ = 0;
    bool started_ = false;
    bool exited_ = false;
};

TEST(Desktop, ShowsTheSplashFromTheCatalogueThenTheClient) {
    ASSERT_TRUE(gtk_init_check(nullptr, nullptr)) << "no display";
    Shell shell;
    ASSERT_TRUE(shell.started());

    const auto deadline = Clock::now() + std::chrono::seconds(60);
    bool splash_seen = false;
    bool client_seen = false;
    GObjectPtr<GdkPixbuf> last;
    while (Clock::now() < deadline && !client_seen) {
        ASSERT_FALSE(shell.exited()) << "the shell exited early";
        last = grab_screen();
        ASSERT_TRUE(last);
        const auto background = count_pixels(last.get(), splash_background);
        const auto tile = count_pixels(last.get(), logo_tile);
        const auto cards = count_pixels(last.get(), chooser_card);
        if (!splash_seen && background > 200'000 && tile > 3'000 && cards < 5'000) {
            splash_seen = true;
            save_png(last.get(), TENVO_ARTIFACTS "/splash.png");
        } else if (splash_seen && background > 200'000 && (tile < 1'000 || cards > 20'000)) {
            client_seen = true;
            save_png(last.get(), TENVO_ARTIFACTS "/client.png");
        }
        std::this_thread::sleep_for(std::chrono::milliseconds(100));
    }
    if (!client_seen && last) save_png(last.get(), TENVO_ARTIFACTS "/last.png");
    EXPECT_TRUE(splash_seen) << "the splash never appeared";
    EXPECT_TRUE(client_seen) << "the client never replaced the splash";
}

}  // namespace
}  // namespace tenvo::desktop_test
