#pragma once
// The page's notifications as desktop notifications: handed to the desktop's notification
// service (org.freedesktop.Notifications on the session bus), with a click on one brought back
// to the page and the window. Everything runs on the main loop; nothing blocks it.
#include <webkit2/webkit2.h>

#include <functional>
#include <memory>
#include <string>

namespace tenvo::app {

struct DesktopNotificationsOptions {
    // The application's name and desktop entry as the notification service shows them.
    std::string app_name;
    std::string desktop_entry;
    // Brings the window forward after a click on one of its notifications.
    std::function<void()> present;
    // One line for the shell's log. Never given a notification's text.
    std::function<void(const std::string&)> log;
};

class DesktopNotifications {
public:
    static std::unique_ptr<DesktopNotifications> create(DesktopNotificationsOptions options);
    DesktopNotifications(const DesktopNotifications&) = delete;
    DesktopNotifications& operator=(const DesktopNotifications&) = delete;
    DesktopNotifications(DesktopNotifications&&) = delete;
    DesktopNotifications& operator=(DesktopNotifications&&) = delete;
    // Calls under way are cancelled; notifications already shown stay on the desktop.
    ~DesktopNotifications();

    // Shows `notification` on the desktop; one with the tag of a shown one replaces it.
    void show(WebKitNotification* notification);

    struct State;

private:
    explicit DesktopNotifications(std::shared_ptr<State> state) : state_(std::move(state)) {}
    std::shared_ptr<State> state_;
};

}  // namespace tenvo::app
