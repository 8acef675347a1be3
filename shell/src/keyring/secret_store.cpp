/*
 * Stores, reads and deletes secrets in the desktop keyring through libsecret, tagging each item
 * with its key and the store's origin. Every public call first goes through with_service, which
 * reuses the cached SecretService or opens one of a subclass whose prompt methods always fail. It
 * then starts one asynchronous libsecret call whose callback answers done. The State is held by
 * the store and by every pending callback, so callbacks may still run after the store is gone, and
 * any failure drops the cached service and logs once.
 */
#include "keyring/secret_store.hpp"

#include <libsecret/secret.h>

#include <cstdio>
#include <utility>

#include "keyring/keyring_request.hpp"
#include "util/gobject_ptr.hpp"

namespace tenvo::keyring {
namespace {

// Sent as the GError message of every refused prompt, so it can appear as the reason that
// unavailable logs.
constexpr const char* kPromptRefused = "the keyring wants to show a prompt, which the shell never does";

// A Secret Service client that refuses every prompt: unlocking a locked collection or creating
// a missing one fails at once instead of putting a password dialog in front of the user.
struct TenvoNoPromptService {
    SecretService parent_instance;
};
struct TenvoNoPromptServiceClass {
    SecretServiceClass parent_class;
};

// NOLINTBEGIN: GObject's type boilerplate.
G_DEFINE_TYPE(TenvoNoPromptService, tenvo_no_prompt_service, SECRET_TYPE_SERVICE)

void dismiss(SecretPrompt* prompt) {
    // Asks the service over D-Bus to dismiss the prompt object, with no reply handler and the
    // default timeout, so nothing waits on the result and no service is auto-started.
    g_dbus_proxy_call(G_DBUS_PROXY(prompt), "Dismiss", g_variant_new("()"), G_DBUS_CALL_FLAGS_NO_AUTO_START, -1,
                      nullptr, nullptr, nullptr);
}

// The synchronous prompt path dismisses the prompt and fails with permission denied, so the
// operation that wanted the prompt gets an error instead of a dialog.
GVariant* refuse_prompt_sync(SecretService* /*self*/, SecretPrompt* prompt, GCancellable* /*cancellable*/,
                             const GVariantType* /*type*/, GError** error) {
    dismiss(prompt);
    g_set_error_literal(error, G_IO_ERROR, G_IO_ERROR_PERMISSION_DENIED, kPromptRefused);
    return nullptr;
}

void refuse_prompt_async(SecretService* self, SecretPrompt* prompt, const GVariantType* /*type*/,
                         GCancellable* cancellable, GAsyncReadyCallback callback, gpointer data) {
    dismiss(prompt);
    // The error is delivered through a GTask so that refuse_prompt_finish can hand it back; adopt
    // only takes the reference that g_task_new returned.
    const auto task = adopt(g_task_new(self, cancellable, callback, data));
    g_task_return_new_error(task.get(), G_IO_ERROR, G_IO_ERROR_PERMISSION_DENIED, "%s", kPromptRefused);
}

GVariant* refuse_prompt_finish(SecretService* /*self*/, GAsyncResult* result, GError** error) {
    return static_cast<GVariant*>(g_task_propagate_pointer(G_TASK(result), error));
}

void tenvo_no_prompt_service_class_init(TenvoNoPromptServiceClass* klass) {
    // All three prompt hooks are replaced, so both the sync and the async prompt paths of this
    // service end in an error.
    klass->parent_class.prompt_sync = refuse_prompt_sync;
    klass->parent_class.prompt_async = refuse_prompt_async;
    klass->parent_class.prompt_finish = refuse_prompt_finish;
}

void tenvo_no_prompt_service_init(TenvoNoPromptService* /*self*/) {}
// NOLINTEND

const SecretSchema* schema() {
    // Built once on first use; value-initialising made leaves the remaining attribute entries
    // zeroed, which ends libsecret's attribute list after the two set here.
    static const SecretSchema kSchema = [] {
        SecretSchema made{};
        made.name = kSchemaName.data();
        made.flags = SECRET_SCHEMA_NONE;
        // These names must match the keys that attributes() puts into each lookup table.
        made.attributes[0] = {"key", SECRET_SCHEMA_ATTRIBUTE_STRING};
        made.attributes[1] = {"origin", SECRET_SCHEMA_ATTRIBUTE_STRING};
        return made;
    }();
    return &kSchema;
}

using AttributesPtr = GHashTablePtr;
using SecretValuePtr = CPtr<SecretValue, secret_value_unref>;
using ObjectListPtr = GObjectListPtr;

}  // namespace

void log_to_stderr(const std::string& line) {
    std::fprintf(stderr, "%s\n", line.c_str());
    std::fflush(stderr);
}

// Shared by the store and every in-flight callback, so it outlives the store while calls are
// pending.
struct SecretStore::State {
    std::string origin;
    LogLine log;
    // One cancellable serves every call, so cancelling it in the destructor cancels them all.
    GObjectPtr<GCancellable> cancellable = adopt(g_cancellable_new());
    // Null until an open succeeds and again after unavailable; with_service opens anew whenever it
    // is null.
    GObjectPtr<SecretService> service;
    // Set by the first unavailable finding, so the log gets one line however many calls fail.
    bool reported = false;

    [[nodiscard]] AttributesPtr attributes(const std::string& key) const {
        AttributesPtr table(g_hash_table_new_full(g_str_hash, g_str_equal, g_free, g_free));
        g_hash_table_insert(table.get(), g_strdup("key"), g_strdup(key.c_str()));
        g_hash_table_insert(table.get(), g_strdup("origin"), g_strdup(origin.c_str()));
        return table;
    }

    // Records that the keyring cannot be used: the connection is dropped so the next call
    // looks afresh, and the first such finding goes to the log (`why` when the service gave no
    // error).
    void unavailable(const GError* error, bool reaching_service, std::string_view why = {}) {
        // A cancelled call says nothing about the keyring, so the service is kept and nothing is
        // logged.
        if (error != nullptr && g_error_matches(error, G_IO_ERROR, G_IO_ERROR_CANCELLED)) return;
        service.reset();
        if (reported) return;
        reported = true;
        const std::string reason = error != nullptr ? std::string(error->message) : std::string(why);
        const char* what =
            reaching_service ? "no Secret Service on the session bus" : "the keyring cannot be used without a prompt";
        log(std::string("[keyring] ") + what + "; refresh tokens fall back to local storage (" + reason + ")");
    }
};

namespace {

using State = SecretStore::State;
using WithService = std::function<void(SecretService*)>;

Error unavailable_error() {
    return Error{KeyringErrc::kNoService, std::string(kUnavailable)};
}

// Runs `then` with the connected service, or with null once it turned out unreachable.
void with_service(const std::shared_ptr<State>& state, WithService then) {
    if (state->service) {
        then(state->service.get());
        return;
    }
    // Heap-allocated as the callback's user data; the callback takes ownership back, so it is
    // freed whichever way the open ends.
    struct Pending {
        std::shared_ptr<State> state;
        WithService then;
    };
    // Opening with the no-prompt subtype routes every prompt libsecret would show through the
    // refuse_prompt functions; SECRET_SERVICE_OPEN_SESSION also sets up the session that secret
    // values travel in.
    secret_service_open(
        tenvo_no_prompt_service_get_type(), nullptr, SECRET_SERVICE_OPEN_SESSION, state->cancellable.get(),
        +[](GObject* /*source*/, GAsyncResult* result, gpointer data) {
            const std::unique_ptr<Pending> pending(static_cast<Pending*>(data));
            GError* raw = nullptr;
            SecretService* opened = secret_service_open_finish(result, &raw);
            const GErrorPtr error(raw);
            if (opened == nullptr) {
                // A cancelled open also lands here; unavailable ignores it, but then still
                // receives null, so the caller answers kUnavailable.
                pending->state->unavailable(error.get(), true);
                pending->then(nullptr);
                return;
            }
            pending->state->service = adopt(opened);
            pending->then(opened);
        },
        new Pending{state, std::move(then)});
}

// Holds what an asynchronous libsecret callback needs: the shared state, which keeps it alive, and
// the answer to give.
template <typename T>
struct Call {
    std::shared_ptr<State> state;
    SecretStore::Done<T> done;
};

}  // namespace

std::unique_ptr<SecretStore> SecretStore::create(std::string origin, LogLine log) {
    auto state = std::make_shared<State>();
    state->origin = std::move(origin);
    state->log = std::move(log);
    return std::unique_ptr<SecretStore>(new SecretStore(std::move(state)));
}

SecretStore::~SecretStore() {
    // Pending libsecret calls finish with a cancelled error and still answer done; their State
    // copies keep the state alive until then.
    g_cancellable_cancel(state_->cancellable.get());
}

void SecretStore::lookup(const std::string& key, Done<std::optional<std::string>> done) {
    auto state = state_;
    // key is copied into the lambda because the caller's string may be gone by the time the
    // service opens.
    with_service(state, [state, key, done = std::move(done)](SecretService* service) mutable {
        if (service == nullptr) {
            done(unavailable_error());
            return;
        }
        const auto attributes = state->attributes(key);
        // Unlocking would need a prompt, which the service refuses: a locked item fails the search.
        secret_service_search(
            service, schema(), attributes.get(),
            static_cast<SecretSearchFlags>(SECRET_SEARCH_UNLOCK | SECRET_SEARCH_LOAD_SECRETS), state->cancellable.get(),
            +[](GObject* source, GAsyncResult* result, gpointer data) {
                const std::unique_ptr<Call<std::optional<std::string>>> call(
                    static_cast<Call<std::optional<std::string>>*>(data));
                GError* raw = nullptr;
                const ObjectListPtr items(secret_service_search_finish(SECRET_SERVICE(source), result, &raw));
                const GErrorPtr error(raw);
                // Any search error is reported as kUnavailable, never as a missing item.
                if (error) {
                    call->state->unavailable(error.get(), false);
                    call->done(unavailable_error());
                    return;
                }
                // No matching item means nothing is stored under key for this origin, and the
                // answer is an empty optional.
                if (!items) {
                    call->done(std::optional<std::string>());
                    return;
                }
                // The search did not ask for all items, so the list holds at most one match;
                // SECRET_SEARCH_LOAD_SECRETS means its secret is already loaded.
                auto* item = SECRET_ITEM(items->data);
                const SecretValuePtr secret(secret_item_get_secret(item));
                // A locked item, or one whose secret did not load, is reported as unavailable
                // rather than as empty.
                if (secret_item_get_locked(item) != FALSE || !secret) {
                    call->state->unavailable(nullptr, false, "the item is locked");
                    call->done(unavailable_error());
                    return;
                }
                gsize length = 0;
                const gchar* bytes = secret_value_get(secret.get(), &length);
                // The value is copied with its length, so it may hold NUL bytes and need not be
                // terminated.
                call->done(std::optional<std::string>(std::string(bytes, length)));
            },
            new Call<std::optional<std::string>>{state, std::move(done)});
    });
}

void SecretStore::store(const std::string& key, const std::string& value, Done<void> done) {
    auto state = state_;
    // The value is held by libsecret's secure memory from here on, not by the callback.
    auto secret =
        share(SecretValuePtr(secret_value_new(value.data(), static_cast<gssize>(value.size()), "text/plain")));
    // The secret is made before the service is opened and captured by value, so value need not
    // outlive this call.
    with_service(state, [state, key, secret, done = std::move(done)](SecretService* service) mutable {
        if (service == nullptr) {
            done(unavailable_error());
            return;
        }
        const auto attributes = state->attributes(key);
        const std::string label = "Tenvo (" + key + ")";
        secret_service_store(
            service, schema(), attributes.get(), SECRET_COLLECTION_DEFAULT, label.c_str(), secret.get(),
            state->cancellable.get(),
            +[](GObject* source, GAsyncResult* result, gpointer data) {
                const std::unique_ptr<Call<void>> call(static_cast<Call<void>*>(data));
                GError* raw = nullptr;
                const gboolean stored = secret_service_store_finish(SECRET_SERVICE(source), result, &raw);
                const GErrorPtr error(raw);
                // False means the item was not stored; the error, if any, goes to the log as the
                // reason.
                if (stored == FALSE) {
                    call->state->unavailable(error.get(), false);
                    call->done(unavailable_error());
                    return;
                }
                call->done({});
            },
            new Call<void>{state, std::move(done)});
    });
}

namespace {

// Deletes the items the search found unlocked; libsecret's clear skips locked ones without an
// error, which would report a secret as gone while it is still kept.
void clear_unlocked(const std::shared_ptr<State>& state, SecretService* service, const std::string& key,
                    SecretStore::Done<void> done) {
    const auto attributes = state->attributes(key);
    secret_service_clear(
        service, schema(), attributes.get(), state->cancellable.get(),
        +[](GObject* source, GAsyncResult* result, gpointer data) {
            const std::unique_ptr<Call<void>> call(static_cast<Call<void>*>(data));
            GError* raw = nullptr;
            // False without an error: nothing was stored.
            (void)secret_service_clear_finish(SECRET_SERVICE(source), result, &raw);
            const GErrorPtr error(raw);
            // Only an error fails the call.
            if (error) {
                call->state->unavailable(error.get(), false);
                call->done(unavailable_error());
                return;
            }
            call->done({});
        },
        new Call<void>{state, std::move(done)});
}

}  // namespace

void SecretStore::remove(const std::string& key, Done<void> done) {
    auto state = state_;
    with_service(state, [state, key, done = std::move(done)](SecretService* service) mutable {
        if (service == nullptr) {
            done(unavailable_error());
            return;
        }
        struct Pending {
            std::shared_ptr<State> state;
            std::string key;
            Done<void> done;
        };
        // Searches for every match, not just the first, so any locked one stops the delete.
        const auto attributes = state->attributes(key);
        secret_service_search(
            service, schema(), attributes.get(),
            static_cast<SecretSearchFlags>(SECRET_SEARCH_ALL | SECRET_SEARCH_UNLOCK), state->cancellable.get(),
            +[](GObject* source, GAsyncResult* result, gpointer data) {
                const std::unique_ptr<Pending> pending(static_cast<Pending*>(data));
                GError* raw = nullptr;
                const ObjectListPtr items(secret_service_search_finish(SECRET_SERVICE(source), result, &raw));
                const GErrorPtr error(raw);
                bool locked = false;
                // locked becomes true if any returned item is locked; with no items the loop does
                // nothing.
                for (GList* item = items.get(); item != nullptr; item = item->next) {
                    locked = locked || secret_item_get_locked(SECRET_ITEM(item->data)) != FALSE;
                }
                // When both an error and a lock are present, the service's error message is
                // logged; otherwise the locked reason is used.
                if (error || locked) {
                    pending->state->unavailable(error.get(), false, "the item is locked");
                    pending->done(unavailable_error());
                    return;
                }
                if (!items) {
                    pending->done({});
                    return;
                }
                // done moves into the clear call, which answers it; this pending object then frees
                // only an emptied function.
                clear_unlocked(pending->state, SECRET_SERVICE(source), pending->key, std::move(pending->done));
            },
            new Pending{state, key, std::move(done)});
    });
}

void SecretStore::available(std::function<void(bool)> done) {
    auto state = state_;
    // Asks only for the default-alias collection, without loading its items; the answer is whether
    // it exists and is unlocked.
    with_service(state, [state, done = std::move(done)](SecretService* service) mutable {
        if (service == nullptr) {
            done(false);
            return;
        }
        struct Pending {
            std::shared_ptr<State> state;
            std::function<void(bool)> done;
        };
        secret_collection_for_alias(
            service, SECRET_COLLECTION_DEFAULT, SECRET_COLLECTION_NONE, state->cancellable.get(),
            +[](GObject* /*source*/, GAsyncResult* result, gpointer data) {
                const std::unique_ptr<Pending> pending(static_cast<Pending*>(data));
                GError* raw = nullptr;
                // adopt takes the reference that the finish call returned, which may be null.
                const auto collection = adopt(secret_collection_for_alias_finish(result, &raw));
                const GErrorPtr error(raw);
                // An alias lookup that errors passes reaching_service as true and logs the Secret
                // Service as absent; no collection without an error, or a locked collection, logs
                // that the keyring needs a prompt.
                if (!collection || secret_collection_get_locked(collection.get()) != FALSE) {
                    pending->state->unavailable(
                        error.get(), !collection && error,
                        collection ? "the default collection is locked" : "no default collection");
                    pending->done(false);
                    return;
                }
                pending->done(true);
            },
            new Pending{state, std::move(done)});
    });
}

}  // namespace tenvo::keyring
