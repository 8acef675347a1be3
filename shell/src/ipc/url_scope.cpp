#include "ipc/url_scope.hpp"

#include <algorithm>
#include <array>
#include <cctype>

namespace tenvo::ipc {
namespace {

constexpr std::array<std::string_view, 4> kSchemes{"mailto", "tel", "http", "https"};

// Scheme syntax is a letter first, then letters, digits, '+', '-' or '.', so "1http:" fails at its
// first character.
bool scheme_char(char c, bool first) {
    const auto u = static_cast<unsigned char>(c);
    if (std::isalpha(u) != 0) return true;
    return !first && (std::isdigit(u) != 0 || c == '+' || c == '-' || c == '.');
}

}  // namespace

Result<std::string> check_open_url(std::string_view url) {
    if (url.empty()) return Error{UrlScopeErrc::kMalformed, "the URL is empty"};
    if (url.size() > kMaxOpenUrlLength) return Error{UrlScopeErrc::kMalformed, "the URL is too long"};
    // Refuses every byte at or below space and from 0x7f up; whether char is signed or not, the
    // bytes of raw non-ASCII text fall outside.
    const bool printable = std::all_of(url.begin(), url.end(), [](char c) { return c > ' ' && c < 0x7f; });
    if (!printable)
        return Error{UrlScopeErrc::kMalformed, "the URL holds control characters, spaces or raw non-ASCII text"};
    const auto colon = url.find(':');
    if (colon == std::string_view::npos || colon == 0) return Error{UrlScopeErrc::kMalformed, "the URL has no scheme"};
    std::string scheme;
    for (std::size_t i = 0; i < colon; ++i) {
        if (!scheme_char(url[i], i == 0)) return Error{UrlScopeErrc::kMalformed, "the URL has no scheme"};
        scheme += static_cast<char>(std::tolower(static_cast<unsigned char>(url[i])));
    }
    if (std::find(kSchemes.begin(), kSchemes.end(), scheme) == kSchemes.end()) {
        return Error{UrlScopeErrc::kSchemeNotAllowed, "the URL scheme \"" + scheme + ":\" is not allowed"};
    }
    const auto rest = url.substr(colon + 1);
    if (scheme == "http" || scheme == "https") {
        if (!rest.starts_with("//")) return Error{UrlScopeErrc::kMalformed, "the URL has no host"};
        const auto authority = rest.substr(2, rest.find_first_of("/?#", 2) - 2);
        const auto at = authority.rfind('@');
        const auto host_port = at == std::string_view::npos ? authority : authority.substr(at + 1);
        // A bracketed IPv6 host keeps its port, so "[::1]:80" is taken whole as the host, while
        // "host:80" yields "host".
        const auto host = host_port.starts_with('[') ? host_port : host_port.substr(0, host_port.find(':'));
        if (host.empty()) return Error{UrlScopeErrc::kMalformed, "the URL has no host"};
    } else if (rest.empty()) {
        return Error{UrlScopeErrc::kMalformed, "the URL has no address"};
    }
    return scheme + ":" + std::string(rest);
}

}  // namespace tenvo::ipc
