#pragma once
#include <array>
#include <string>
#include <string_view>

namespace tenvo::app {

inline constexpr std::string_view kProductName = "Tenvo";
// The version of this executable, compiled from src/app/version.cpp (tests build a second
// executable with another version to install as an update).
extern const std::string_view kVersion;
inline constexpr std::string_view kIdentifier = "jp.tenvo.desktop";
inline constexpr std::string_view kDescription = "Tenvo Desktop Application (macOS, Windows & Linux)";

// The client is served under this scheme; its origin is the window's own origin.
inline constexpr std::string_view kScheme = "tenvo";
inline constexpr std::string_view kOrigin = "tenvo://localhost";
inline constexpr std::string_view kStartUrl = "tenvo://localhost/index.html";

// A development build loads the client from the Vite dev server instead of the catalogue.
#ifdef TENVO_DEV_SERVER
inline constexpr bool kLoadFromDevServer = true;
#else
inline constexpr bool kLoadFromDevServer = false;
#endif
inline constexpr std::string_view kDevServerOrigin = "http://127.0.0.1:5173";
inline constexpr std::string_view kDevServerStartUrl = "http://127.0.0.1:5173/index.html";

// The origin the client's pages come from: the only one the window shows, grants commands to
// and lets use the camera, the microphone, notifications and the position.
constexpr std::string_view own_origin() {
    return kLoadFromDevServer ? kDevServerOrigin : kOrigin;
}
constexpr std::string_view start_url() {
    return kLoadFromDevServer ? kDevServerStartUrl : kStartUrl;
}

// The one window.
struct WindowRecord {
    std::string_view label;
    std::string_view title;
    int width;
    int height;
    int min_width;
    int min_height;
    bool resizable;
    bool maximizable;
    bool minimizable;
    bool closable;
    bool decorated;
    bool always_on_top;
};
inline constexpr WindowRecord kMainWindow{
    .label = "main",
    .title = "Tenvo",
    .width = 1360,
    .height = 860,
    .min_width = 960,
    .min_height = 640,
    .resizable = true,
    .maximizable = true,
    .minimizable = true,
    .closable = true,
    .decorated = true,
    .always_on_top = false,
};

// The update module's configuration.
struct UpdaterConfig {
    std::array<std::string, 2> endpoints;  // tried in this order
    std::string pubkey;                    // Base64 of a minisign public-key file
    std::string_view windows_install_mode;
    // Plain http to a loopback server: development and test builds only.
    bool allow_loopback_http = false;
};
UpdaterConfig updater_config();

// The scheme, host and port of a URL, without path; a `*.` wildcard host is kept.
std::string origin_of(std::string_view url);

// The content-security policy every client page is served with, made from the build
// configuration's origins.
std::string content_security_policy();

}  // namespace tenvo::app
