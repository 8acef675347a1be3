#pragma once
#include <string>
#include <string_view>

namespace tenvo::app {

inline constexpr std::string_view kProductName = "Tenvo";
inline constexpr std::string_view kVersion = "1.3.0";
inline constexpr std::string_view kIdentifier = "jp.tenvo.desktop";
inline constexpr std::string_view kDescription = "Tenvo Desktop Application (macOS, Windows & Linux)";

// The client is served under this scheme; its origin is the window's own origin.
inline constexpr std::string_view kScheme = "tenvo";
inline constexpr std::string_view kOrigin = "tenvo://localhost";
inline constexpr std::string_view kStartUrl = "tenvo://localhost/index.html";

// The scheme, host and port of a URL, without path; a `*.` wildcard host is kept.
std::string origin_of(std::string_view url);

// The content-security policy every client page is served with, made from the build
// configuration's origins.
std::string content_security_policy();

}  // namespace tenvo::app
