/*
 * Forwards the page's notifications to the freedesktop notification service on the session bus.
 * show either sends at once or queues the notification and starts a single asynchronous bus
 * lookup. on_bus then subscribes to ActionInvoked and NotificationClosed and sends what was
 * queued. Each Notify reply records the service's id in shown and the tag in by_tag, so a later
 * notification with that tag is sent as a replacement of that id. Bus callbacks reach State
 * through heap copies of a weak_ptr, so a reply arriving after State is destroyed does nothing.
 */
#include "app/desktop_notifications.hpp"

#include <gio/gio.h>

#include <cstdint>
#include <map>
#include <utility>
#include <vector>

#include "util/gobject_ptr.hpp"

namespace tenvo::app {
namespace {

constexpr const char* kService = "org.freedesktop.Notifications";
constexpr const char* kPath = "/org/freedesktop/Notifications";
constexpr const char* kInterface = "org.freedesktop.Notifications";
constexpr const char* kOpenAction = "default";
constexpr unsigned char kNormalUrgency = 1;

std::string text_of(const gchar* value) {
    return value != nullptr ? value : "";
}

}  // namespace

struct DesktopNotifications::State {
    DesktopNotificationsOptions options;
    // Cancelled by the destructor, which ends a pending bus lookup and any pending calls.
    GObjectPtr<GCancellable> cancellable = adopt(g_cancellable_new());
    GObjectPtr<GDBusConnection> bus;
    // Set while a g_bus_get is pending, so repeated show calls start only one lookup.
    bool connecting = false;
    // Lets log_unavailable write its line once for the whole life of State.
    bool unavailable_logged = false;
    // Kept so the destructor can unsubscribe. Entries are only added once a bus is set.
    std::vector<guint> subscriptions;
    // Waiting for the bus.
    std::vector<GObjectPtr<WebKitNotification>> queued;
    // Shown, by the service's id, and the service's id of each shown tag.
    std::map<std::uint32_t, GObjectPtr<WebKitNotification>> shown;
    // Tag to service id. Each entry is removed by forget together with the shown entry it names.
    std::map<std::string, std::uint32_t> by_tag;

    State() = default;
    State(const State&) = delete;
    State& operator=(const State&) = delete;
    // State is not copied or moved, because the page's "closed" handlers hold its raw address as
    // their data.
    State(State&&) = delete;
    State& operator=(State&&) = delete;
    ~State() {
        g_cancellable_cancel(cancellable.get());
        // Every "closed" handler was connected with this as its data, so disconnecting them keeps
        // a later page close from reaching freed memory.
        for (const auto& [id, notification] : shown) g_signal_handlers_disconnect_by_data(notification.get(), this);
        if (bus) {
            for (const guint subscription : subscriptions)
                g_dbus_connection_signal_unsubscribe(bus.get(), subscription);
        }
    }

    void log_unavailable(const std::string& why) {
        if (unavailable_logged) return;
        unavailable_logged = true;
        options.log("[notifications] no desktop notification service (" + why + "); notifications stay in the app");
    }

    // A linear search over shown. 0 stands for not shown, matching on_notified, which ignores a
    // reply id of 0.
    std::uint32_t id_of(WebKitNotification* notification) const {
        for (const auto& [id, held] : shown) {
            if (held.get() == notification) return id;
        }
        return 0;
    }

    // An id that is not in shown does nothing. Otherwise the handler is disconnected, every tag
    // pointing at the id is dropped, and then the entry is erased.
    void forget(std::uint32_t id) {
        const auto found = shown.find(id);
        if (found == shown.end()) return;
        g_signal_handlers_disconnect_by_data(found->second.get(), this);
        for (auto tag = by_tag.begin(); tag != by_tag.end();) {
            tag = tag->second == id ? by_tag.erase(tag) : std::next(tag);
        }
        shown.erase(found);
    }

    void connect() {
        if (connecting) return;
        connecting = true;
        // The heap weak_ptr passes to on_bus, which takes ownership of it and frees it.
        g_bus_get(G_BUS_TYPE_SESSION, cancellable.get(), &State::on_bus, new std::weak_ptr<State>(self));
    }

    // Notify (susssasa{sv}i). The summary is plain text to the service; the body may be read
    // as markup, so it is escaped: the page's texts always show as they are.
    void send(GObjectPtr<WebKitNotification> notification) {
        const std::string title = text_of(webkit_notification_get_title(notification.get()));
        const GCharPtr body(
            g_markup_escape_text(text_of(webkit_notification_get_body(notification.get())).c_str(), -1));
        const std::string tag = text_of(webkit_notification_get_tag(notification.get()));
        // replaces is the id of the shown notification with the same tag. Otherwise it is 0, which
        // the service takes as a new notification.
        const auto replaced = tag.empty() ? by_tag.end() : by_tag.find(tag);
        const std::uint32_t replaces = replaced != by_tag.end() ? replaced->second : 0;
        GVariantBuilder actions;
        g_variant_builder_init(&actions, G_VARIANT_TYPE("as"));
        // The actions array holds key and label pairs: the "default" action, labelled with the app
        // name.
        g_variant_builder_add(&actions, "s", kOpenAction);
        g_variant_builder_add(&actions, "s", options.app_name.c_str());
        GVariantBuilder hints;
        g_variant_builder_init(&hints, G_VARIANT_TYPE("a{sv}"));
        g_variant_builder_add(&hints, "{sv}", "desktop-entry", g_variant_new_string(options.desktop_entry.c_str()));
        g_variant_builder_add(&hints, "{sv}", "urgency", g_variant_new_byte(kNormalUrgency));
        GVariant* parameters =
            g_variant_new("(susssasa{sv}i)", options.app_name.c_str(), replaces, options.desktop_entry.c_str(),
                          title.c_str(), body.get(), &actions, &hints, -1);
        // Carries a weak reference, the held notification and its tag to on_notified, which owns
        // the Pending and frees it.
        auto* pending = new Pending{self, std::move(notification), tag};
        g_dbus_connection_call(bus.get(), kService, kPath, kInterface, "Notify", parameters, G_VARIANT_TYPE("(u)"),
                               G_DBUS_CALL_FLAGS_NONE, -1, cancellable.get(), &State::on_notified, pending);
    }

    struct Pending {
        std::weak_ptr<State> state;
        GObjectPtr<WebKitNotification> notification;
        std::string tag;
    };

    static void on_bus(GObject* /*source*/, GAsyncResult* result, gpointer data) {
        // Owned here, so the weak_ptr is freed on every return path.
        const std::unique_ptr<std::weak_ptr<State>> weak(static_cast<std::weak_ptr<State>*>(data));
        GError* raw = nullptr;
        GDBusConnection* bus = g_bus_get_finish(result, &raw);
        const GErrorPtr error(raw);
        const auto state = weak->lock();
        if (!state) {
            // State is gone, so the connection just obtained is released.
            if (bus != nullptr) g_object_unref(bus);
            return;
        }
        state->connecting = false;
        // The queue is taken before the failure check, so a failed lookup discards what was
        // queued. With connecting reset, the next show tries again.
        auto queued = std::move(state->queued);
        state->queued.clear();
        if (bus == nullptr) {
            state->log_unavailable(error ? error->message : "no session bus");
            return;
        }
        state->bus = adopt(bus);
        for (const char* member : {"ActionInvoked", "NotificationClosed"}) {
            state->subscriptions.push_back(g_dbus_connection_signal_subscribe(
                bus, kService, kInterface, member, kPath, nullptr, G_DBUS_SIGNAL_FLAGS_NONE, &State::on_signal,
                new std::weak_ptr<State>(state),
                +[](gpointer weak_state) { delete static_cast<std::weak_ptr<State>*>(weak_state); }));
        }
        for (auto& notification : queued) state->send(std::move(notification));
    }

    static void on_notified(GObject* source, GAsyncResult* result, gpointer data) {
        const std::unique_ptr<Pending> pending(static_cast<Pending*>(data));
        GError* raw = nullptr;
        GVariant* reply = g_dbus_connection_call_finish(G_DBUS_CONNECTION(source), result, &raw);
        const GErrorPtr error(raw);
        const GVariantPtr answer(reply);
        const auto state = pending->state.lock();
        if (!state) return;
        if (!answer) {
            // A cancelled call only means State is being destroyed, so it is not logged.
            if (!g_error_matches(error.get(), G_IO_ERROR, G_IO_ERROR_CANCELLED))
                state->log_unavailable(error ? error->message : "no answer");
            return;
        }
        std::uint32_t id = 0;
        g_variant_get(answer.get(), "(u)", &id);
        if (id == 0) return;
        // Runs forget(id) first, in case the service reuses an id for a replacement. The old entry
        // and its handler go before the new one is stored.
        state->forget(id);
        WebKitNotification* notification = pending->notification.get();
        // Passes a raw State pointer. forget or the destructor disconnects this handler.
        g_signal_connect(notification, "closed", G_CALLBACK(&State::on_page_closed), state.get());
        state->shown.emplace(id, std::move(pending->notification));
        if (!pending->tag.empty()) state->by_tag[pending->tag] = id;
    }

    // The page closed it (or it was replaced): it leaves the desktop too.
    static void on_page_closed(WebKitNotification* notification, gpointer data) {
        auto* state = static_cast<State*>(data);
        // A notification whose Notify reply has not come yet has no id, so nothing is sent to the
        // desktop for it.
        const std::uint32_t id = state->id_of(notification);
        if (id == 0) return;
        // Forgotten before the call, so the service's own NotificationClosed for this id finds
        // nothing left.
        state->forget(id);
        if (state->bus) {
            g_dbus_connection_call(state->bus.get(), kService, kPath, kInterface, "CloseNotification",
                                   g_variant_new("(u)", id), nullptr, G_DBUS_CALL_FLAGS_NONE, -1,
                                   state->cancellable.get(), nullptr, nullptr);
        }
    }

    static void on_signal(GDBusConnection* /*bus*/, const gchar* /*sender*/, const gchar* /*path*/,
                          const gchar* /*interface*/, const gchar* member, GVariant* parameters, gpointer data) {
        const auto state = static_cast<std::weak_ptr<State>*>(data)->lock();
        if (!state) return;
        std::uint32_t id = 0;
        // The parameter type is checked before g_variant_get, so a signal of another shape is
        // ignored.
        if (std::string_view(member) == "ActionInvoked" && g_variant_is_of_type(parameters, G_VARIANT_TYPE("(us)"))) {
            const gchar* action = nullptr;
            g_variant_get(parameters, "(u&s)", &id, &action);
            const auto found = state->shown.find(id);
            if (found == state->shown.end()) return;
            // Held across the click: the page may close it from its click handler.
            const auto notification = retain(found->second.get());
            webkit_notification_clicked(notification.get());
            if (state->options.present) state->options.present();
        } else if (std::string_view(member) == "NotificationClosed" &&
                   g_variant_is_of_type(parameters, G_VARIANT_TYPE("(uu)"))) {
            std::uint32_t reason = 0;
            g_variant_get(parameters, "(uu)", &id, &reason);
            // Closed on the desktop: the reason is read but not used, and the entry is simply
            // forgotten.
            state->forget(id);
        }
    }

    // A weak reference to State's own shared_ptr. Every callback receives a copy of it.
    std::weak_ptr<State> self;
};

std::unique_ptr<DesktopNotifications> DesktopNotifications::create(DesktopNotificationsOptions options) {
    auto state = std::make_shared<State>();
    state->options = std::move(options);
    // self must be set before any show, because connect and send copy it.
    state->self = state;
    return std::unique_ptr<DesktopNotifications>(new DesktopNotifications(std::move(state)));
}

DesktopNotifications::~DesktopNotifications() = default;

void DesktopNotifications::show(WebKitNotification* notification) {
    // A reference is taken here, so the notification lives while queued or waiting for its reply.
    auto held = retain(notification);
    if (state_->bus) {
        state_->send(std::move(held));
        return;
    }
    state_->queued.push_back(std::move(held));
    // Does nothing when a lookup is already pending. The new notification is then sent along with
    // the rest of the queue.
    state_->connect();
}

}  // namespace tenvo::app
