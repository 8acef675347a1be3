/*
 * Screenshots of the display through GDK: the whole root window is copied into a pixbuf, its
 * pixels can be counted against an RGB test, and a shot can be saved as a PNG.
 */
#include "screen.hpp"

#include <gdk/gdk.h>

#include <filesystem>

namespace tenvo::desktop_test {

GObjectPtr<GdkPixbuf> grab_screen() {
    GdkWindow* root = gdk_get_default_root_window();
    const int width = gdk_window_get_width(root);
    const int height = gdk_window_get_height(root);
    return adopt(gdk_pixbuf_get_from_window(root, 0, 0, width, height));
}

std::int64_t count_pixels(GdkPixbuf* shot, const std::function<bool(Rgb)>& matches) {
    const int width = gdk_pixbuf_get_width(shot);
    const int height = gdk_pixbuf_get_height(shot);
    const int stride = gdk_pixbuf_get_rowstride(shot);
    const int channels = gdk_pixbuf_get_n_channels(shot);
    const guchar* pixels = gdk_pixbuf_read_pixels(shot);
    std::int64_t count = 0;
    for (int y = 0; y < height; ++y) {
        // Rows are reached through the rowstride, not width times channels, because each row may
        // carry padding; the first three bytes of a pixel are taken as RGB.
        const guchar* row = pixels + static_cast<std::ptrdiff_t>(y) * stride;
        for (int x = 0; x < width; ++x) {
            const guchar* p = row + static_cast<std::ptrdiff_t>(x) * channels;
            if (matches({p[0], p[1], p[2]})) ++count;
        }
    }
    return count;
}

void save_png(GdkPixbuf* shot, const std::string& path) {
    std::filesystem::create_directories(std::filesystem::path(path).parent_path());
    gdk_pixbuf_save(shot, path.c_str(), "png", nullptr, nullptr);
}

}  // namespace tenvo::desktop_test
