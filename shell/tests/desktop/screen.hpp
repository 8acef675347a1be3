#pragma once
// Screenshots of the virtual screen the desktop tests run on.
#include <gdk-pixbuf/gdk-pixbuf.h>

#include <cstdint>
#include <functional>
#include <string>

#include "util/gobject_ptr.hpp"

namespace tenvo::desktop_test {

struct Rgb {
    int r;
    int g;
    int b;
};

GObjectPtr<GdkPixbuf> grab_screen();
std::int64_t count_pixels(GdkPixbuf* shot, const std::function<bool(Rgb)>& matches);
void save_png(GdkPixbuf* shot, const std::string& path);

}  // namespace tenvo::desktop_test
