#pragma once
// The owning pointers for GLib and GObject values. Every handle the shell owns sits in one of
// these; nothing else calls an unref or free function.
#include <glib-object.h>

#include <memory>
#include <type_traits>

namespace tenvo {

// Frees with `release` when the pointer goes; null is never passed to it.
template <auto release>
struct Releaser {
    template <typename T>
    void operator()(T* handle) const noexcept {
        if (handle != nullptr) release(handle);
    }
};

// A handle freed by `release`: CPtr<GUri, g_uri_unref>, CPtr<SecretValue, secret_value_unref>.
template <typename T, auto release>
using CPtr = std::unique_ptr<T, Releaser<release>>;

template <typename T>
using GObjectPtr = CPtr<T, g_object_unref>;
using GBytesPtr = CPtr<GBytes, g_bytes_unref>;
using GErrorPtr = CPtr<GError, g_error_free>;
using GCharPtr = CPtr<gchar, g_free>;
using GUriPtr = CPtr<GUri, g_uri_unref>;
using GVariantPtr = CPtr<GVariant, g_variant_unref>;
using GHashTablePtr = CPtr<GHashTable, g_hash_table_unref>;
using GMainLoopPtr = CPtr<GMainLoop, g_main_loop_unref>;
using GMainContextPtr = CPtr<GMainContext, g_main_context_unref>;

// A list of GObjects that owns the list and one reference to each element.
inline void free_object_list(GList* list) noexcept {
    g_list_free_full(list, g_object_unref);
}
using GObjectListPtr = CPtr<GList, free_object_list>;

// Takes over a reference the caller already owns (a "transfer full" return value).
template <typename T>
GObjectPtr<T> adopt(T* object) noexcept {
    return GObjectPtr<T>(object);
}

// Adds a reference of our own to a borrowed object.
template <typename T>
GObjectPtr<T> retain(T* object) noexcept {
    return GObjectPtr<T>(static_cast<T*>(g_object_ref(object)));
}

// Shared ownership for a handle that several callbacks hold, with the same release.
template <auto release, typename T>
std::shared_ptr<T> share(CPtr<T, release> owned) {
    return std::shared_ptr<T>(owned.release(), Releaser<release>{});
}

}  // namespace tenvo
