/*
 * Builds the JSON objects the page reads for window sizes, positions and monitors. monitor_json
 * nests size_json and position_json and multiplies every GDK rectangle by the monitor's integer
 * scale factor.
 */
#pragma once
// Sizes, positions and monitors as the page reads them.
#include <gdk/gdk.h>

#include "ipc/command.hpp"

namespace tenvo::modules {

inline ipc::Json size_json(int width, int height) {
    return {{"width", width}, {"height", height}};
}

inline ipc::Json position_json(int x, int y) {
    return {{"x", x}, {"y", y}};
}

inline ipc::Json monitor_json(GdkMonitor* monitor) {
    // With no monitor the page gets JSON null instead of an object.
    if (monitor == nullptr) return nullptr;
    GdkRectangle geometry{};
    GdkRectangle work{};
    gdk_monitor_get_geometry(monitor, &geometry);
    gdk_monitor_get_workarea(monitor, &work);
    // Every coordinate below is scaled by this factor, so a 1280×800 geometry at scale 2 is
    // reported as 2560×1600.
    const int scale = gdk_monitor_get_scale_factor(monitor);
    const char* model = gdk_monitor_get_model(monitor);
    // GDK may report no model; the name is then null.
    return {{"name", model != nullptr ? ipc::Json(model) : ipc::Json()},
            {"size", size_json(geometry.width * scale, geometry.height * scale)},
            {"position", position_json(geometry.x * scale, geometry.y * scale)},
            {"scaleFactor", scale},
            {"workArea",
             {{"size", size_json(work.width * scale, work.height * scale)},
              {"position", position_json(work.x * scale, work.y * scale)}}}};
}

}  // namespace tenvo::modules
