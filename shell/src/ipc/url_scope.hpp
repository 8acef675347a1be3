#pragma once
// Which addresses the opener hands to the desktop: mailto:, tel:, http:// and https:// only.
#include <cstddef>
#include <string>
#include <string_view>

#include "util/result.hpp"

namespace tenvo::ipc {

inline constexpr std::size_t kMaxOpenUrlLength = 8192;

enum class UrlScopeErrc {
    kMalformed,         // not a URL the desktop could open
    kSchemeNotAllowed,  // a scheme outside the scope
};

// The URL as it will be opened (scheme in lower case), or why it is refused. Refused: other
// schemes, anything but printable ASCII (control characters, spaces, raw non-ASCII: browsers
// hand over percent-encoded links), over-long text, and http(s) without a host.
Result<std::string> check_open_url(std::string_view url);

}  // namespace tenvo::ipc
