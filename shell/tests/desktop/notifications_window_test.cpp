// Notifications in the real window: what the client raises reaches the desktop's notification
// service (the test's own, on the shell's session bus), quiet hours hold it back, and a click
// on it brings the user to the notifications page.
#include <gtest/gtest.h>

#include <chrono>
#include <string>
#include <thread>
#include <vector>

#include "signed_in_shell.hpp"

namespace tenvo::desktop_test {
namespace {

using std::chrono::seconds;
using Notified = testing_support::TestBus::Notified;

// Pushes a notification to the driver's list at the stand-in and has the client fetch the list
// at once, as it does when its window is shown again.
bool push_and_fetch(const SignedInShell& signed_in, WebDriver& page, const Json& notification) {
    Json pushed = notification;
    pushed["email"] = kSignedInDriver;
    const Json answer = signed_in.server->post("/__admin/notifications", pushed);
    if (!answer.is_object() || answer.value("id", "") != notification.value("id", "")) return false;
    return page.execute("document.dispatchEvent(new Event('visibilitychange')); return true;").ok();
}

// Quiet hours on (an hour either side of now, in the page's local time) or off.
bool set_quiet_hours(WebDriver& page, bool on) {
    return page
        .execute(
            "const clock = (d) => String(d.getHours()).padStart(2, '0') + ':' + String(d.getMinutes()).padStart(2, "
            "'0');"
            "const now = Date.now();"
            "localStorage.setItem('tenvo_notification_prefs_v1', JSON.stringify({ quietHoursEnabled: arguments[0],"
            "  quietHoursStart: clock(new Date(now - 3600000)), quietHoursEnd: clock(new Date(now + 3600000)) }));"
            "return true;",
            Json::array({on}))
        .ok();
}

// The number of unread notifications the profile tab shows (0 without a badge).
int unread_badge(WebDriver& page) {
    const auto count = page.execute(
        "const badge = document.querySelector('[data-testid=unread-badge]');"
        "return badge ? Number(badge.textContent.replace('+', '')) : 0;");
    return count.ok() && count.value().is_number() ? count.value().get<int>() : -1;
}

std::vector<std::string> summaries(const std::vector<Notified>& shown) {
    std::vector<std::string> titles;
    titles.reserve(shown.size());
    for (const auto& notification : shown) titles.push_back(notification.summary);
    return titles;
}

TEST(NotificationsInShell, NewNotificationsReachTheDesktopOutsideQuietHoursOnlyAndAClickOpensTheirPage) {
    auto started = SignedInShell::start(SecretService::absent);
    ASSERT_TRUE(started.ok()) << started.error();
    auto& signed_in = started.value();
    auto& page = *signed_in.page;
    auto& bus = signed_in.shell->bus();
    ASSERT_TRUE(bus.serve_notifications().ok());
    // The demo list arrived (two personal items and an announcement unread): those are not news,
    // so nothing reaches the desktop for them.
    ASSERT_TRUE(wait_until([&] { return unread_badge(page) == 3; }, seconds(30))) << unread_badge(page);
    ASSERT_TRUE(set_quiet_hours(page, false));

    ASSERT_TRUE(push_and_fetch(signed_in, page,
                               {{"id", "ntf_window_1"},
                                {"kind", "application.accepted"},
                                {"title", "Accepted at Towa"},
                                {"body", "<b>Tom & Jerry</b> hired you"},
                                {"url", "//evil.example/phish"}}));
    ASSERT_TRUE(wait_until([&] { return !bus.notifications().empty(); }, seconds(20))) << signed_in.shell->log();
    const Notified first = bus.notifications().front();
    EXPECT_EQ(first.summary, "Accepted at Towa");
    // The service may read the body as markup: the page's text arrives escaped.
    EXPECT_EQ(first.body, "&lt;b&gt;Tom &amp; Jerry&lt;/b&gt; hired you");
    EXPECT_EQ(first.app_name, "Tenvo");
    EXPECT_EQ(first.desktop_entry, "jp.tenvo.desktop");
    EXPECT_EQ(first.actions.front(), "default");

    // Inside quiet hours the list still grows, but the desktop hears nothing.
    ASSERT_TRUE(set_quiet_hours(page, true));
    ASSERT_TRUE(push_and_fetch(signed_in, page, {{"id", "ntf_window_2"}, {"title", "Held back at night"}}));
    ASSERT_TRUE(wait_until([&] { return unread_badge(page) == 5; }, seconds(20))) << unread_badge(page);
    // Out of quiet hours again, the next one is shown; the held-back one never was.
    ASSERT_TRUE(set_quiet_hours(page, false));
    ASSERT_TRUE(push_and_fetch(signed_in, page, {{"id", "ntf_window_3"}, {"title", "Shown by day"}}));
    ASSERT_TRUE(wait_until([&] { return bus.notifications().size() == 2; }, seconds(20)))
        << ::testing::PrintToString(summaries(bus.notifications()));
    EXPECT_EQ(summaries(bus.notifications()), (std::vector<std::string>{"Accepted at Towa", "Shown by day"}));

    // A click on the first one: its target is another site, so the notifications page opens.
    ASSERT_TRUE(bus.click_notification(first.id).ok());
    EXPECT_TRUE(wait_until(
        [&] {
            const auto open = page.execute("return !!document.querySelector('[data-testid=notifications-screen]')");
            return open.ok() && open.value() == Json(true);
        },
        seconds(20)));
    const auto address = page.execute("return location.href");
    ASSERT_TRUE(address.ok());
    EXPECT_EQ(address.value().get<std::string>().find("evil.example"), std::string::npos);
}

TEST(NotificationsInShell, WithoutANotificationServiceTheShellSaysSoOnceAndTheWindowCarriesOn) {
    auto started = SignedInShell::start(SecretService::absent);
    ASSERT_TRUE(started.ok()) << started.error();
    auto& signed_in = started.value();
    auto& page = *signed_in.page;
    ASSERT_TRUE(wait_until([&] { return unread_badge(page) == 3; }, seconds(30)));
    for (const char* id : {"ntf_nobody_1", "ntf_nobody_2"}) {
        ASSERT_TRUE(push_and_fetch(signed_in, page, {{"id", id}, {"title", id}}));
    }
    ASSERT_TRUE(wait_until([&] { return unread_badge(page) == 5; }, seconds(20)));
    constexpr const char* kLine = "[notifications] no desktop notification service";
    ASSERT_TRUE(wait_until([&] { return signed_in.shell->log().find(kLine) != std::string::npos; }, seconds(20)))
        << signed_in.shell->log();
    const std::string log = signed_in.shell->log();
    EXPECT_EQ(log.find(kLine), log.rfind(kLine)) << log;
    EXPECT_EQ(log.find("ntf_nobody_1"), std::string::npos);
}

}  // namespace
}  // namespace tenvo::desktop_test
