#pragma once
// For the start-up benchmark only: with TENVO_STARTUP_PROBE=1 in the environment, the first
// script of every page of the window prints "first-script" on standard output; the client's marks
// print as they come: "splash-done" when the splash ends, "main-frame" once the main frame can
// take input.
#include <webkit2/webkit2.h>

namespace tenvo::app {

bool startup_probe_requested();
void install_startup_probe(WebKitUserContentManager* content);

}  // namespace tenvo::app
