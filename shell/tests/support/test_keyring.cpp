/*
 * Runs a private D-Bus session for tests. TestBus writes a bus config into a scratch directory,
 * starts dbus-daemon on it and connects. It installs a filter that answers notification calls,
 * swallows Secret Service calls or counts every other incoming method call as a prompt.
 * TestKeyring starts gnome-keyring-daemon on that bus with its own home, hands it the login
 * password and waits until the default collection is unlocked; its queries then use the Secret
 * Service interface over the bus's connection. The filter and the tests share the Watch object,
 * whose notification list is guarded by notified_lock.
 */
#include "test_keyring.hpp"

#include <signal.h>
#include <sys/prctl.h>
#include <sys/wait.h>
#include <unistd.h>

#include <chrono>
#include <cstdlib>
#include <fstream>
#include <thread>
#include <vector>

#include "keyring/secret_store.hpp"

extern char** environ;  // NOLINT(readability-redundant-declaration)

namespace tenvo::testing_support {
namespace {

constexpr const char* kSecrets = "org.freedesktop.secrets";
constexpr const char* kNotifications = "org.freedesktop.Notifications";
constexpr const char* kNotificationsPath = "/org/freedesktop/Notifications";
constexpr const char* kServicePath = "/org/freedesktop/secrets";
constexpr const char* kServiceInterface = "org.freedesktop.Secret.Service";

// Deleter for VariantPtr that tolerates null.
struct VariantUnref {
    void operator()(GVariant* value) const noexcept {
        if (value != nullptr) g_variant_unref(value);
    }
};
using VariantPtr = std::unique_ptr<GVariant, VariantUnref>;

// Polls `condition` every 50 ms for at most 20 s.
template <typename Condition>
bool wait_for(Condition condition) {
    const auto until = std::chrono::steady_clock::now() + std::chrono::seconds(20);
    while (std::chrono::steady_clock::now() < until) {
        if (condition()) return true;
        std::this_thread::sleep_for(std::chrono::milliseconds(50));
    }
    // One last check after the deadline, so a condition met during the final sleep still counts.
    return condition();
}

// A pid of 0 or below is skipped, since kill would then signal a process group rather than one
// process. It sends SIGTERM first, then tries non-blocking reaps for up to 20 s, then sends
// SIGKILL and waits. The reap is needed because spawn leaves children to the caller.
void end_process(pid_t pid) {
    if (pid <= 0) return;
    kill(pid, SIGTERM);
    int status = 0;
    const bool ended = wait_for([&] { return waitpid(pid, &status, WNOHANG) == pid; });
    if (!ended) {
        kill(pid, SIGKILL);
        waitpid(pid, &status, 0);
    }
}

// The current environment with `overrides` applied.
std::vector<std::string> environment_with(const std::map<std::string, std::string>& overrides) {
    // Each name in overrides replaces its inherited entry and is appended at the end. An entry
    // with no = counts wholly as its name.
    std::vector<std::string> entries;
    for (char** e = environ; *e != nullptr; ++e) {  // NOLINT
        const std::string entry(*e);
        const auto name = entry.substr(0, entry.find('='));
        if (!overrides.contains(name)) entries.push_back(entry);
    }
    for (const auto& [name, value] : overrides) entries.push_back(name + "=" + value);
    return entries;
}

// argv and envp must end with a null pointer, and their char pointers borrow the caller's strings
// for the call. With G_SPAWN_DO_NOT_REAP_CHILD the caller must reap the child, as end_process
// does, and G_SPAWN_SEARCH_PATH looks the program up in PATH. A non-null stdin_fd receives the
// write end of a pipe to the child's stdin.
Result<pid_t> spawn(const std::vector<std::string>& argv, const std::vector<std::string>& environment, int* stdin_fd) {
    std::vector<char*> args;
    for (const auto& a : argv) args.push_back(const_cast<char*>(a.c_str()));  // NOLINT
    args.push_back(nullptr);
    std::vector<char*> envp;
    for (const auto& e : environment) envp.push_back(const_cast<char*>(e.c_str()));  // NOLINT
    envp.push_back(nullptr);
    GPid pid = 0;
    GError* raw = nullptr;
    const auto flags = static_cast<GSpawnFlags>(G_SPAWN_DO_NOT_REAP_CHILD | G_SPAWN_SEARCH_PATH);
    // Should the test itself be killed, its daemons go with it.
    const GSpawnChildSetupFunc end_with_parent = [](gpointer /*data*/) { prctl(PR_SET_PDEATHSIG, SIGTERM); };
    if (g_spawn_async_with_pipes(nullptr, args.data(), envp.data(), flags, end_with_parent, nullptr, &pid, stdin_fd,
                                 nullptr, nullptr, &raw) == FALSE) {
        const GErrorPtr error(raw);
        return Error{TestErrc::kFailed, "cannot start " + argv.front() + ": " + (error ? error->message : "")};
    }
    return pid;
}

// Makes a method call to the Secret Service name. The call consumes the floating parameters, the
// reply must match reply_type, nothing is auto-started and the call gives up after 5 s. On success
// the returned VariantPtr owns the reply.
Result<VariantPtr> call(GDBusConnection* bus, const char* path, const char* interface, const char* method,
                        GVariant* parameters, const char* reply_type) {
    GError* raw = nullptr;
    GVariant* reply =
        g_dbus_connection_call_sync(bus, kSecrets, path, interface, method, parameters, G_VARIANT_TYPE(reply_type),
                                    G_DBUS_CALL_FLAGS_NO_AUTO_START, 5000, nullptr, &raw);
    const GErrorPtr error(raw);
    if (reply == nullptr)
        return Error{TestErrc::kFailed, std::string(method) + ": " + (error ? error->message : "no reply")};
    return VariantPtr(reply);
}

// Calls the bus daemon itself, such as RequestName. The reply is released unread, so success only
// means the daemon answered.
Result<bool> call_bus(GDBusConnection* bus, const char* method, GVariant* parameters) {
    GError* raw = nullptr;
    GVariant* reply =
        g_dbus_connection_call_sync(bus, "org.freedesktop.DBus", "/org/freedesktop/DBus", "org.freedesktop.DBus",
                                    method, parameters, nullptr, G_DBUS_CALL_FLAGS_NONE, 5000, nullptr, &raw);
    const GErrorPtr error(raw);
    if (reply == nullptr)
        return Error{TestErrc::kFailed, std::string(method) + ": " + (error ? error->message : "no reply")};
    g_variant_unref(reply);
    return true;
}

// Builds a floating a{ss} dictionary in the map's sorted order, for the @ format of g_variant_new
// to consume.
GVariant* attribute_dict(const std::map<std::string, std::string>& attributes) {
    GVariantBuilder builder;
    g_variant_builder_init(&builder, G_VARIANT_TYPE("a{ss}"));
    for (const auto& [name, value] : attributes) g_variant_builder_add(&builder, "{ss}", name.c_str(), value.c_str());
    return g_variant_builder_end(&builder);
}

Result<std::string> default_collection(GDBusConnection* bus) {
    auto alias = call(bus, kServicePath, kServiceInterface, "ReadAlias", g_variant_new("(s)", "default"), "(o)");
    if (!alias) return Error{alias.error()};
    const gchar* path = nullptr;
    // &o borrows the path from the reply, so it is copied into a string before alias is released.
    g_variant_get(alias.value().get(), "(&o)", &path);
    // ReadAlias answers / when no collection has the default alias.
    if (std::string_view(path) == "/") return Error{TestErrc::kFailed, "no default collection"};
    return std::string(path);
}

Result<bool> collection_locked(GDBusConnection* bus, const std::string& collection) {
    auto reply = call(bus, collection.c_str(), "org.freedesktop.DBus.Properties", "Get",
                      g_variant_new("(ss)", "org.freedesktop.Secret.Collection", "Locked"), "(v)");
    if (!reply) return Error{reply.error()};
    GVariant* boxed = nullptr;
    // Properties.Get wraps the value in a variant inside the reply tuple, so the inner variant is
    // unboxed and owned separately.
    g_variant_get(reply.value().get(), "(v)", &boxed);
    const VariantPtr locked(boxed);
    return g_variant_get_boolean(locked.get()) != FALSE;
}

// Answers a call to the notification service on the connection's worker thread (filters run
// without the connection's lock, so sending from here is allowed).
void answer_notification_call(GDBusConnection* connection, GDBusMessage* message, TestBus::Watch& watch) {
    const std::string member = g_dbus_message_get_member(message) != nullptr ? g_dbus_message_get_member(message) : "";
    GVariant* body = g_dbus_message_get_body(message);
    // A reply is made for every call, so no caller waits out its timeout. Only Notify with exactly
    // this signature gets a body; anything else gets an empty reply.
    const GObjectPtr<GDBusMessage> reply = adopt(g_dbus_message_new_method_reply(message));
    if (member == "Notify" && body != nullptr && g_variant_is_of_type(body, G_VARIANT_TYPE("(susssasa{sv}i)"))) {
        TestBus::Notified notified;
        const gchar* app_name = nullptr;
        const gchar* icon = nullptr;
        const gchar* summary = nullptr;
        const gchar* text = nullptr;
        GVariantIter* actions = nullptr;
        GVariant* hints = nullptr;
        gint32 timeout = 0;
        // The &s strings are borrowed from body and copied into notified at once. actions and
        // hints come back as new references and are freed below.
        g_variant_get(body, "(&su&s&s&sas@a{sv}i)", &app_name, &notified.replaces, &icon, &summary, &text, &actions,
                      &hints, &timeout);
        notified.app_name = app_name;
        notified.summary = summary;
        notified.body = text;
        const gchar* action = nullptr;
        while (g_variant_iter_next(actions, "&s", &action)) notified.actions.emplace_back(action);
        g_variant_iter_free(actions);
        const gchar* entry = nullptr;
        if (g_variant_lookup(hints, "desktop-entry", "&s", &entry)) notified.desktop_entry = entry;
        g_variant_unref(hints);
        {
            const std::scoped_lock lock(watch.notified_lock);
            // The id is the replaced one, or one past the records so far. A new notification gets
            // 1, replacing 1 reuses 1 but still adds a record, and the next new one gets 3.
            notified.id =
                notified.replaces != 0 ? notified.replaces : static_cast<std::uint32_t>(watch.notified.size() + 1);
            watch.notified.push_back(notified);
        }
        g_dbus_message_set_body(reply.get(), g_variant_new("(u)", notified.id));
    }
    g_dbus_connection_send_message(connection, reply.get(), G_DBUS_SEND_MESSAGE_FLAGS_NONE, nullptr, nullptr);
}

}  // namespace

// The flag is set before the name is requested, so the first call after taking the name is already
// answered. The 4 asks the daemon not to queue the request.
Result<bool> TestBus::serve_notifications() {
    watch_->notifications = true;
    return call_bus(connection_.get(), "RequestName", g_variant_new("(su)", kNotifications, 4U));
}

// Returns a copy taken under the lock, as the filter appends from the connection's worker thread.
std::vector<TestBus::Notified> TestBus::notifications() const {
    const std::scoped_lock lock(watch_->notified_lock);
    return watch_->notified;
}

// Emits ActionInvoked as the notification service would, with no destination, so every listener on
// the bus sees it.
Result<bool> TestBus::click_notification(std::uint32_t id, const std::string& action) const {
    GError* raw = nullptr;
    const bool sent =
        g_dbus_connection_emit_signal(connection_.get(), nullptr, kNotificationsPath, kNotifications, "ActionInvoked",
                                      g_variant_new("(us)", id, action.c_str()), &raw) != FALSE;
    const GErrorPtr error(raw);
    if (!sent) return Error{TestErrc::kFailed, std::string("ActionInvoked: ") + (error ? error->message : "")};
    return true;
}

Result<std::unique_ptr<TestBus>> TestBus::start() {
    std::unique_ptr<TestBus> bus(new TestBus());
    char pattern[] = "/tmp/tenvo-keyring-XXXXXX";  // NOLINT
    // mkdtemp fills in the Xs of pattern in place.
    if (mkdtemp(pattern) == nullptr) return Error{TestErrc::kFailed, "cannot make a scratch directory"};
    bus->root_ = pattern;
    // The socket lives in the scratch directory, which the destructor removes.
    const auto socket = bus->root_ / "bus";
    // No service directories: nothing is started on demand, so a test decides what runs.
    std::ofstream(bus->root_ / "bus.conf")
        << "<!DOCTYPE busconfig PUBLIC \"-//freedesktop//DTD D-Bus Bus Configuration 1.0//EN\"\n"
           " \"http://www.freedesktop.org/standards/dbus/1.0/busconfig.dtd\">\n"
           "<busconfig><type>session</type><listen>unix:path="
        << socket.string()
        << "</listen><auth>EXTERNAL</auth><policy context=\"default\"><allow send_destination=\"*\" "
           "eavesdrop=\"true\"/>"
           "<allow eavesdrop=\"true\"/><allow own=\"*\"/></policy></busconfig>\n";
    // --nofork keeps the daemon as the spawned process itself, so daemon_ is the pid that
    // end_process signals.
    auto daemon =
        spawn({"dbus-daemon", "--nofork", "--nopidfile", "--config-file=" + (bus->root_ / "bus.conf").string()},
              environment_with({}), nullptr);
    if (!daemon) return Error{daemon.error()};
    bus->daemon_ = daemon.value();
    bus->address_ = "unix:path=" + socket.string();
    GDBusConnection* connection = nullptr;
    // The socket may not exist yet, so connecting is retried until wait_for gives up. Its result
    // is not used; connection itself is checked below.
    wait_for([&] {
        connection = g_dbus_connection_new_for_address_sync(
            bus->address_.c_str(),
            static_cast<GDBusConnectionFlags>(G_DBUS_CONNECTION_FLAGS_AUTHENTICATION_CLIENT |
                                              G_DBUS_CONNECTION_FLAGS_MESSAGE_BUS_CONNECTION),
            nullptr, nullptr, nullptr);
        return connection != nullptr;
    });
    if (connection == nullptr) return Error{TestErrc::kFailed, "the test bus did not start"};
    // The test process must not exit when this connection closes, and the destructor closes it.
    g_dbus_connection_set_exit_on_close(connection, FALSE);
    bus->connection_ = adopt(connection);
    // Stands in for the desktop's prompter: every call it gets is counted (and answered with
    // an error by GDBus, as no object is exported). Calls to a silent Secret Service vanish;
    // the two never share a bus.
    g_dbus_connection_add_filter(
        connection,
        +[](GDBusConnection* bus_connection, GDBusMessage* message, gboolean incoming, gpointer data) -> GDBusMessage* {
            // Runs on the connection's worker thread for every message. Returning nullptr drops
            // the message, after the filter has released its reference.
            auto* watch = static_cast<Watch*>(data);
            // Only incoming method calls are examined; replies, signals and outgoing messages
            // pass.
            if (incoming == FALSE || g_dbus_message_get_message_type(message) != G_DBUS_MESSAGE_TYPE_METHOD_CALL) {
                return message;
            }
            if (watch->notifications && g_strcmp0(g_dbus_message_get_interface(message), kNotifications) == 0) {
                answer_notification_call(bus_connection, message, *watch);
                g_object_unref(message);
                return nullptr;
            }
            // Callers address the name's owner, this connection, so every call here is dropped.
            if (watch->silent_secrets) {
                g_object_unref(message);
                return nullptr;
            }
            // Everything else, including calls to the prompter name, is counted and passed on.
            ++watch->prompts;
            return message;
        },
        bus->watch_.get(), nullptr);
    // Owning the prompter name routes its calls to this connection, where the filter counts them.
    auto owned = call_bus(connection, "RequestName", g_variant_new("(su)", "org.gnome.keyring.SystemPrompter", 4U));
    if (!owned) return Error{owned.error()};
    return bus;
}

// The flag is set before taking the name, so every Secret Service call that reaches the filter is
// swallowed.
Result<bool> TestBus::hold_secret_service_silently() {
    watch_->silent_secrets = true;
    return call_bus(connection_.get(), "RequestName", g_variant_new("(su)", kSecrets, 4U));
}

// The connection is closed before the daemon is ended. The scratch directory, socket included, is
// removed last, and errors are ignored.
TestBus::~TestBus() {
    if (connection_) g_dbus_connection_close_sync(connection_.get(), nullptr, nullptr);
    connection_.reset();
    end_process(daemon_);
    std::error_code ignored;
    if (!root_.empty()) std::filesystem::remove_all(root_, ignored);
}

// Each keyring gets a fresh home under the bus's scratch directory, named by a steady-clock count,
// so it is removed along with the bus.
Result<std::unique_ptr<TestKeyring>> TestKeyring::start(const TestBus& bus) {
    std::unique_ptr<TestKeyring> keyring(new TestKeyring(bus));
    const auto home =
        bus.root() / ("keyring-" + std::to_string(std::chrono::steady_clock::now().time_since_epoch().count()));
    for (const auto* dir : {"data", "config", "runtime"}) std::filesystem::create_directories(home / dir);
    // The runtime directory is made owner-only, as the XDG base directory rules require.
    std::filesystem::permissions(home / "runtime", std::filesystem::perms::owner_all);
    int password = -1;
    // --unlock makes the daemon read the login password from stdin, so spawn hands back the write
    // end of that pipe in password. The environment points the daemon at the new home and at the
    // test bus.
    auto daemon = spawn({"gnome-keyring-daemon", "--foreground", "--unlock", "--components=secrets"},
                        environment_with({{"HOME", home.string()},
                                          {"XDG_DATA_HOME", (home / "data").string()},
                                          {"XDG_CONFIG_HOME", (home / "config").string()},
                                          {"XDG_RUNTIME_DIR", (home / "runtime").string()},
                                          {"DBUS_SESSION_BUS_ADDRESS", bus.address()}}),
                        &password);
    if (!daemon) return Error{daemon.error()};
    keyring->daemon_ = daemon.value();
    // The login collection's password; it is created with it and left unlocked.
    constexpr std::string_view kPassword = "test";
    const bool written = write(password, kPassword.data(), kPassword.size()) == static_cast<ssize_t>(kPassword.size());
    // Closing the pipe ends the daemon's input after the password.
    close(password);
    if (!written) return Error{TestErrc::kFailed, "cannot hand gnome-keyring-daemon its password"};
    // last keeps the most recent failure, so the error says why start-up did not finish.
    std::string last = "gnome-keyring-daemon did not come up";
    const bool ready = wait_for([&] {
        auto collection = default_collection(bus.connection());
        if (!collection) {
            last = collection.error().message();
            return false;
        }
        auto locked = collection_locked(bus.connection(), collection.value());
        if (!locked) last = locked.error().message();
        return locked.ok() && !locked.value();
    });
    if (!ready) return Error{TestErrc::kFailed, last};
    return keyring;
}

TestKeyring::~TestKeyring() {
    end_process(daemon_);
}

// Exactly one unlocked match gives its object path, and no match gives an empty string. A locked
// match or several matches is an error.
Result<std::string> TestKeyring::find_item(const std::map<std::string, std::string>& attributes) const {
    auto found = call(bus_.connection(), kServicePath, kServiceInterface, "SearchItems",
                      g_variant_new("(@a{ss})", attribute_dict(attributes)), "(aoao)");
    if (!found) return Error{found.error()};
    GVariantIter* unlocked = nullptr;
    GVariantIter* locked = nullptr;
    g_variant_get(found.value().get(), "(aoao)", &unlocked, &locked);
    std::vector<std::string> open_items;
    std::vector<std::string> locked_items;
    const gchar* path = nullptr;
    while (g_variant_iter_next(unlocked, "&o", &path)) open_items.emplace_back(path);
    while (g_variant_iter_next(locked, "&o", &path)) locked_items.emplace_back(path);
    g_variant_iter_free(unlocked);
    g_variant_iter_free(locked);
    if (!locked_items.empty()) return Error{TestErrc::kFailed, "the item is locked"};
    if (open_items.size() > 1) return Error{TestErrc::kFailed, std::to_string(open_items.size()) + " items match"};
    if (open_items.empty()) return std::string();
    return open_items.front();
}

Result<std::optional<std::string>> TestKeyring::lookup(const std::map<std::string, std::string>& attributes) const {
    auto item = find_item(attributes);
    if (!item) return Error{item.error()};
    if (item.value().empty()) return std::optional<std::string>();
    // A plain session sends the secret unencrypted, so its bytes can be read directly.
    auto session = call(bus_.connection(), kServicePath, kServiceInterface, "OpenSession",
                        g_variant_new("(sv)", "plain", g_variant_new_string("")), "(vo)");
    if (!session) return Error{session.error()};
    GVariant* output = nullptr;
    const gchar* session_path = nullptr;
    g_variant_get(session.value().get(), "(v&o)", &output, &session_path);
    // OpenSession's output is unused, but it must still be released.
    const VariantPtr ignored(output);
    const gchar* items[] = {item.value().c_str(), nullptr};  // NOLINT
    // ^ao takes the null-terminated items array.
    auto secrets = call(bus_.connection(), kServicePath, kServiceInterface, "GetSecrets",
                        g_variant_new("(^aoo)", items, session_path), "(a{o(oayays)})");
    if (!secrets) return Error{secrets.error()};
    GVariantIter* entries = nullptr;
    g_variant_get(secrets.value().get(), "(a{o(oayays)})", &entries);
    std::optional<std::string> value;
    const gchar* item_path = nullptr;
    GVariant* secret = nullptr;
    // Only one item was asked for, so only the first entry is read. Child 2 of the (oayays) secret
    // struct holds its value bytes.
    if (g_variant_iter_next(entries, "{&o@(oayays)}", &item_path, &secret)) {
        const VariantPtr owned(secret);
        const VariantPtr bytes(g_variant_get_child_value(owned.get(), 2));
        gsize length = 0;
        const auto* data = static_cast<const char*>(g_variant_get_fixed_array(bytes.get(), &length, 1));
        value = std::string(data, length);
    }
    g_variant_iter_free(entries);
    if (!value) return Error{TestErrc::kFailed, "the item has no secret"};
    return value;
}

// Reads the Attributes property of the one item that matches. Unlike in lookup, no match is an
// error here.
Result<std::map<std::string, std::string>> TestKeyring::attributes_of(
    const std::map<std::string, std::string>& attributes) const {
    auto item = find_item(attributes);
    if (!item) return Error{item.error()};
    if (item.value().empty()) return Error{TestErrc::kFailed, "no such item"};
    auto reply = call(bus_.connection(), item.value().c_str(), "org.freedesktop.DBus.Properties", "Get",
                      g_variant_new("(ss)", "org.freedesktop.Secret.Item", "Attributes"), "(v)");
    if (!reply) return Error{reply.error()};
    GVariant* boxed = nullptr;
    g_variant_get(reply.value().get(), "(v)", &boxed);
    const VariantPtr dict(boxed);
    std::map<std::string, std::string> found;
    GVariantIter iter;
    g_variant_iter_init(&iter, dict.get());
    const gchar* name = nullptr;
    const gchar* value = nullptr;
    while (g_variant_iter_next(&iter, "{&s&s}", &name, &value)) found.emplace(name, value);
    return found;
}

// Locks the default collection and ignores any prompt path in the reply, then reads Locked back to
// confirm the lock took effect.
Result<bool> TestKeyring::lock() const {
    auto collection = default_collection(bus_.connection());
    if (!collection) return Error{collection.error()};
    const gchar* objects[] = {collection.value().c_str(), nullptr};  // NOLINT
    auto locked =
        call(bus_.connection(), kServicePath, kServiceInterface, "Lock", g_variant_new("(^ao)", objects), "(aoo)");
    if (!locked) return Error{locked.error()};
    auto now = collection_locked(bus_.connection(), collection.value());
    if (!now) return Error{now.error()};
    if (!now.value()) return Error{TestErrc::kFailed, "the collection stayed unlocked"};
    return true;
}

// The attributes the shell's items are stored under: its schema name, the key and the origin.
std::map<std::string, std::string> shell_item_attributes(const std::string& key, const std::string& origin) {
    return {{"xdg:schema", std::string(keyring::kSchemaName)}, {"key", key}, {"origin", origin}};
}

}  // namespace tenvo::testing_support
