#pragma once
// Owning pointers for GLib and GObject handles.
#include <glib-object.h>

#include <memory>

namespace tenvo {

struct GObjectUnref {
    void operator()(gpointer object) const noexcept {
        if (object != nullptr) g_object_unref(object);
    }
};

template <typename T>
using GObjectPtr = std::unique_ptr<T, GObjectUnref>;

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

struct GBytesUnref {
    void operator()(GBytes* bytes) const noexcept {
        if (bytes != nullptr) g_bytes_unref(bytes);
    }
};
using GBytesPtr = std::unique_ptr<GBytes, GBytesUnref>;

struct GErrorFree {
    void operator()(GError* error) const noexcept {
        if (error != nullptr) g_error_free(error);
    }
};
using GErrorPtr = std::unique_ptr<GError, GErrorFree>;

}  // namespace tenvo
