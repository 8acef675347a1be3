#pragma once
#include <optional>
#include <string>
#include <string_view>

#include "updater/update_error.hpp"
#include "util/result.hpp"

namespace tenvo::updater {

struct UpdateOffer {
    std::string version;
    std::string notes;
    std::string pub_date;
    std::string url;
    std::string signature;  // the signature file's text
};

struct UrlRules {
    // Plain http is for development and test builds talking to a loopback server only.
    bool allow_loopback_http = false;
};

// True for an https URL, or an http URL on a loopback host when the rules allow it. URLs with
// credentials, spaces or control characters are refused.
bool is_allowed_update_url(std::string_view url, const UrlRules& rules) noexcept;

// The endpoint template with {{target}}, {{arch}} and {{current_version}} filled in.
std::string fill_endpoint(std::string_view endpoint, std::string_view target, std::string_view arch,
                          std::string_view current_version);

// Reads an update server's answer: 204 is "no update"; otherwise a JSON record with the offer
// at the top level or under `platforms` keyed by `platform_key`.
Result<std::optional<UpdateOffer>> parse_update_answer(int status, std::string_view body, std::string_view platform_key,
                                                       const UrlRules& rules);

}  // namespace tenvo::updater
