/*
 * Turns an update server's reply into an UpdateOffer and builds the address that reply is
 * requested from. fill_endpoint percent-encodes target, arch and version into an endpoint
 * template. parse_update_answer reads the status and JSON body, taking version, notes and pub_date
 * from the top level and url and signature from either the top level or the `platforms` entry for
 * this platform. The package address must pass is_allowed_update_url, and signature_text turns the
 * signature into the signature file's text whether it arrived plain or Base64-encoded.
 */
#include "updater/update_answer.hpp"

#include <sodium.h>

#include <cctype>
#include <nlohmann/json.hpp>
#include <vector>

namespace tenvo::updater {
namespace {

using Json = nlohmann::json;

// Keeps ASCII letters, digits and "-._~" and writes every other byte as %XX in upper-case hex, so
// "1.0 beta" becomes "1.0%20beta"; casting to unsigned char keeps isalnum's argument in range for
// bytes above 0x7f.
std::string percent_encode(std::string_view text) {
    static constexpr char kHex[] = "0123456789ABCDEF";
    std::string out;
    for (const char c : text) {
        const auto byte = static_cast<unsigned char>(c);
        if (std::isalnum(byte) != 0 || c == '-' || c == '.' || c == '_' || c == '~') {
            out += c;
        } else {
            out += '%';
            out += kHex[byte >> 4];
            out += kHex[byte & 0x0f];
        }
    }
    return out;
}

void replace_all(std::string& text, std::string_view token, const std::string& value) {
    // The next search starts after the inserted value, so a value that itself contains the token
    // is not expanded again and the loop cannot run forever.
    for (auto at = text.find(token); at != std::string::npos; at = text.find(token, at + value.size())) {
        text.replace(at, token.size(), value);
    }
}

// A missing key and a non-string value both give nullopt, so a version sent as a JSON number
// counts as absent.
std::optional<std::string> text_field(const Json& record, const char* name) {
    const auto it = record.find(name);
    if (it == record.end() || !it->is_string()) return std::nullopt;
    return it->get<std::string>();
}

// The signature is given either as the signature file's text or as Base64 of it.
std::optional<std::string> signature_text(const std::string& field) {
    // Text that already starts with the signature file's header is used as is; anything else must
    // be Base64, with CR, LF and spaces skipped, whose decoded bytes start with that header.
    if (field.starts_with("untrusted comment:")) return field;
    // Decoded Base64 is never longer than its encoding, so field.size() bytes are enough.
    std::vector<unsigned char> raw(field.size());
    std::size_t length = 0;
    if (sodium_init() < 0 || sodium_base642bin(raw.data(), raw.size(), field.data(), field.size(), "\r\n ", &length,
                                               nullptr, sodium_base64_VARIANT_ORIGINAL) != 0) {
        return std::nullopt;
    }
    std::string text(raw.begin(), raw.begin() + static_cast<std::ptrdiff_t>(length));
    if (!text.starts_with("untrusted comment:")) return std::nullopt;
    return text;
}

}  // namespace

bool is_allowed_update_url(std::string_view url, const UrlRules& rules) noexcept {
    for (const char c : url) {
        // Any byte at or below space, DEL or a backslash refuses the URL outright.
        if (static_cast<unsigned char>(c) <= 0x20 || c == 0x7f || c == '\\') return false;
    }
    std::string_view rest;
    bool secure = false;
    if (url.starts_with("https://")) {
        rest = url.substr(8);
        secure = true;
    } else if (url.starts_with("http://")) {
        rest = url.substr(7);
    } else {
        return false;
    }
    // The authority runs to the first "/", "?" or "#"; an "@" in it means user credentials, which
    // are refused.
    const std::string_view authority = rest.substr(0, rest.find_first_of("/?#"));
    if (authority.empty() || authority.find('@') != std::string_view::npos) return false;
    // https is accepted for any host; plain http only for a loopback host and only when the rules
    // allow it.
    if (secure) return true;
    if (!rules.allow_loopback_http) return false;
    std::string_view host = authority;
    if (host.starts_with('[')) {
        // A bracketed IPv6 host keeps its brackets and drops the port, so "[::1]:9000" gives
        // "[::1]"; a "[" with no "]" makes npos + 1 wrap to 0, leaving an empty host that is
        // refused. Other hosts are cut at the first ":", so "localhost:8080" gives "localhost".
        host = host.substr(0, host.find(']') + 1);
    } else {
        host = host.substr(0, host.find(':'));
    }
    return host == "127.0.0.1" || host == "localhost" || host == "[::1]";
}

std::string fill_endpoint(std::string_view endpoint, std::string_view target, std::string_view arch,
                          std::string_view current_version) {
    std::string url(endpoint);
    replace_all(url, "{{target}}", percent_encode(target));
    replace_all(url, "{{arch}}", percent_encode(arch));
    replace_all(url, "{{current_version}}", percent_encode(current_version));
    return url;
}

Result<std::optional<UpdateOffer>> parse_update_answer(int status, std::string_view body, std::string_view platform_key,
                                                       const UrlRules& rules) {
    // 204 means no update and gives an empty offer rather than an error; any status other than 200
    // is reported as a network error carrying the number.
    if (status == 204) return std::optional<UpdateOffer>{};
    if (status != 200) return Error{UpdateErrc::kNetwork, "the update server answered " + std::to_string(status)};
    // Parsing without exceptions gives a discarded value for malformed JSON, which the next line
    // refuses.
    const Json answer = Json::parse(body, nullptr, false);
    if (answer.is_discarded() || !answer.is_object())
        return Error{UpdateErrc::kBadAnswer, "the update answer is not a JSON record"};

    // Without a `platforms` key the top-level record is the offer; with one, the entry named by
    // platform_key, such as "linux-x86_64", must exist and be a record.
    const Json* offer = &answer;
    if (const auto platforms = answer.find("platforms"); platforms != answer.end()) {
        if (!platforms->is_object())
            return Error{UpdateErrc::kBadAnswer, "the update answer's platforms are not a record"};
        const auto entry = platforms->find(std::string(platform_key));
        if (entry == platforms->end() || !entry->is_object())
            return Error{UpdateErrc::kBadAnswer, "the update answer has no entry for this platform"};
        offer = &*entry;
    }
    // The version is always read from the top level, even when url and signature come from a
    // platform entry.
    auto version = text_field(answer, "version");
    if (!version || version->empty()) return Error{UpdateErrc::kBadAnswer, "the update answer has no version"};
    auto url = text_field(*offer, "url");
    if (!url || !is_allowed_update_url(*url, rules))
        return Error{UpdateErrc::kBadAnswer, "the update answer has no acceptable package address"};
    const auto signature_field = text_field(*offer, "signature");
    const auto signature = signature_field ? signature_text(*signature_field) : std::nullopt;
    if (!signature) return Error{UpdateErrc::kBadAnswer, "the update answer has no readable signature"};

    UpdateOffer result;
    result.version = std::move(*version);
    // notes and pub_date are optional and default to empty text.
    result.notes = text_field(answer, "notes").value_or("");
    result.pub_date = text_field(answer, "pub_date").value_or("");
    result.url = std::move(*url);
    result.signature = *signature;
    return std::optional<UpdateOffer>(std::move(result));
}

}  // namespace tenvo::updater
