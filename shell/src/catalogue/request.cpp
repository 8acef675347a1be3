/*
 * Answers asset requests from the catalogue. A URL is reduced to a percent-decoded path, looked up
 * under a few candidate names with a fallback to the root index.html, and the bytes are returned.
 * HTML pages are first checked as UTF-8 (ill-formed bytes become replacement characters), then
 * passed through the prepared policy, which inserts nonces and lists the catalogue's script hashes
 * followed by the page's own hashes. The constructor computes the script-hash list and its joined
 * text once. It also initialises libsodium, which must succeed before any page is served.
 */
#include "catalogue/request.hpp"

#include <sodium.h>

#include <array>
#include <cstring>
#include <utility>

#include "catalogue/content_type.hpp"

namespace tenvo::catalogue {
namespace {

// Gives the digit's value for 0-9, a-f and A-F, and -1 for any other character, so callers can
// test one result for both validity and value.
int hex_value(char c) noexcept {
    if (c >= '0' && c <= '9') return c - '0';
    if (c >= 'a' && c <= 'f') return c - 'a' + 10;
    if (c >= 'A' && c <= 'F') return c - 'A' + 10;
    return -1;
}

// Reads the sequence at `at`: its length when well formed, or the length of its longest
// well-formed prefix (at least 1) when not, so each maximal ill-formed part is replaced once.
struct Utf8Step {
    std::size_t length;
    bool valid;
};

// The first continuation byte's allowed range is narrowed for E0, ED, F0 and F4, which excludes
// overlong forms, surrogates and values above U+10FFFF. For "\xe0\x80", low is 0xa0, so the second
// byte fails and the result is {1, false}. For "\xe2\x82" at the end of the input, the loop runs
// out at i = 2 and gives {2, false}, so both bytes become one replacement.
Utf8Step utf8_step(std::string_view s, std::size_t at) noexcept {
    const auto byte = [&](std::size_t i) { return static_cast<unsigned char>(s[i]); };
    const unsigned char lead = byte(at);
    if (lead < 0x80) return {1, true};
    std::size_t length = 0;
    unsigned char low = 0x80;
    unsigned char high = 0xbf;
    if (lead >= 0xc2 && lead <= 0xdf) {
        length = 2;
    } else if (lead >= 0xe0 && lead <= 0xef) {
        length = 3;
        if (lead == 0xe0) low = 0xa0;
        if (lead == 0xed) high = 0x9f;
    } else if (lead >= 0xf0 && lead <= 0xf4) {
        length = 4;
        if (lead == 0xf0) low = 0x90;
        if (lead == 0xf4) high = 0x8f;
    } else {
        // C0, C1, F5-FF and bare continuation bytes can never begin a sequence.
        return {1, false};
    }
    for (std::size_t i = 1; i < length; ++i) {
        if (at + i >= s.size()) return {i, false};
        const unsigned char b = byte(at + i);
        if (b < low || b > high) return {i, false};
        // Only the byte right after the lead has a narrowed range; later bytes accept any
        // continuation byte.
        low = 0x80;
        high = 0xbf;
    }
    return {length, true};
}

bool is_valid_utf8(std::string_view bytes) noexcept {
    for (std::size_t i = 0; i < bytes.size();) {
        // Pages are mostly ASCII: step over eight such bytes at a time.
        std::uint64_t word = 0;
        // memcpy reads the eight bytes without an unaligned load, and the mask tests the high bit
        // of each one.
        if (i + sizeof word <= bytes.size()) {
            std::memcpy(&word, bytes.data() + i, sizeof word);
            if ((word & 0x8080808080808080ULL) == 0) {
                i += sizeof word;
                continue;
            }
        }
        // This is reached when fewer than eight bytes remain or a word held a non-ASCII byte.
        if (static_cast<unsigned char>(bytes[i]) < 0x80) {
            ++i;
            continue;
        }
        const Utf8Step step = utf8_step(bytes, i);
        if (!step.valid) return false;
        i += step.length;
    }
    return true;
}

std::string utf8_lossy(std::string_view bytes) {
    // The UTF-8 encoding of U+FFFD, the Unicode replacement character.
    constexpr std::string_view kReplacement = "\xef\xbf\xbd";
    std::string out;
    out.reserve(bytes.size());
    for (std::size_t i = 0; i < bytes.size();) {
        const Utf8Step step = utf8_step(bytes, i);
        if (step.valid) {
            out.append(bytes.substr(i, step.length));
        } else {
            out += kReplacement;
        }
        i += step.length;
    }
    return out;
}

}  // namespace

std::string percent_decode_lossy(std::string_view text) {
    std::string raw;
    raw.reserve(text.size());
    for (std::size_t i = 0; i < text.size(); ++i) {
        // A '%' without two hex digits after it is copied literally. Decoded bytes may form
        // invalid UTF-8, which utf8_lossy then replaces: "%C3%A9" stays two valid bytes, while
        // "%FF" becomes one replacement character.
        if (text[i] == '%' && i + 2 < text.size() && hex_value(text[i + 1]) >= 0 && hex_value(text[i + 2]) >= 0) {
            raw += static_cast<char>(hex_value(text[i + 1]) * 16 + hex_value(text[i + 2]));
            i += 2;
        } else {
            raw += text[i];
        }
    }
    return utf8_lossy(raw);
}

std::string request_path(std::string_view url, std::string_view own_origin) {
    // npos is the largest size_t, so when neither '?' nor '#' appears the whole URL is kept.
    url = url.substr(0, std::min(url.find('?'), url.find('#')));
    if (url.starts_with(own_origin)) url.remove_prefix(own_origin.size());
    // The trailing slash is trimmed before decoding, so an encoded "%2F" at the end survives as
    // '/'.
    if (url.ends_with('/')) url.remove_suffix(1);
    return percent_decode_lossy(url);
}

AssetServer::AssetServer(Catalogue catalogue, const Policy& base_policy, std::string own_origin, MissLogger on_miss)
    : catalogue_(catalogue), policy_(base_policy), own_origin_(std::move(own_origin)), on_miss_(on_miss) {
    // These views point into the catalogue member, so they are taken from catalogue_ and not from
    // the parameter.
    script_hashes_.reserve(catalogue_.script_hash_count());
    for (std::uint32_t i = 0; i < catalogue_.script_hash_count(); ++i)
        script_hashes_.push_back(catalogue_.script_hash(i));
    // Joined once here so each served page reuses the text instead of joining every script hash
    // again.
    joined_script_hashes_ = join_sources(script_hashes_);
    // The nonce generator must be ready before the first page is served from a worker thread.
    if (sodium_init() < 0) std::abort();
}

std::vector<std::string_view> AssetServer::hashes_for_page(const Entry& page) const {
    // The script hashes come first and the page's own hashes follow, the same order serve() gives
    // the policy.
    std::vector<std::string_view> hashes = script_hashes_;
    const std::uint32_t own = catalogue_.page_hash_count(page);
    for (std::uint32_t i = 0; i < own; ++i) hashes.push_back(catalogue_.page_hash(page, i));
    return hashes;
}

// For the key "docs" the tries are "/docs", "/docs.html", "/docs/index.html", then "/index.html"
// for any path that matches none of these. The reserve of 12 covers the leading '/' plus
// "/index.html".
std::optional<AssetServer::Hit> AssetServer::resolve(const std::string& key) const {
    std::string candidate;
    candidate.reserve(key.size() + 12);
    for (const std::string_view suffix : {"", ".html", "/index.html"}) {
        candidate.assign(1, '/');
        candidate += key;
        candidate += suffix;
        if (auto hit = expand_at(candidate)) return hit;
    }
    return expand_at("/index.html");
}

std::optional<AssetServer::Hit> AssetServer::expand_at(std::string_view path) const {
    if (auto entry = catalogue_.find(path)) {
        // An entry that is found but fails to expand counts as a miss and is reported like an
        // absent one.
        if (auto bytes = expand(*entry)) return Hit{*entry, std::move(*bytes)};
    }
    if (on_miss_ != nullptr) on_miss_(path);
    return std::nullopt;
}

Response AssetServer::serve(std::string_view url, const NonceSource& nonce) const {
    const std::string path = request_path(url, own_origin_);
    // An empty path (the origin itself, or a lone "/") maps to index.html; otherwise the leading
    // character is dropped to form the key.
    const std::string key = path.empty() ? std::string("index.html") : path.substr(1);
    Response response;
    response.allow_origin = own_origin_;
    auto hit = resolve(key);
    // This happens only when even the "/index.html" fallback is missing.
    if (!hit) {
        response.status = 404;
        response.error = "asset not found: " + path;
        response.content_type = "text/plain";
        return response;
    }
    // The type comes from the requested key and the bytes, while the HTML test below uses the
    // resolved entry's path.
    response.content_type = content_type(key, hit->bytes);
    if (hit->entry.path.ends_with(".html")) {
        const auto& raw = hit->bytes;
        const std::string_view text(reinterpret_cast<const char*>(raw.data()), raw.size());  // NOLINT
        std::string page = is_valid_utf8(text) ? std::string(text) : utf8_lossy(text);
        std::vector<std::string_view> own;
        for (std::uint32_t i = 0; i < catalogue_.page_hash_count(hit->entry); ++i) {
            own.push_back(catalogue_.page_hash(hit->entry, i));
        }
        // The joined script hashes go in as `joined_hashes` and the page's own as `more_hashes`,
        // so the policy lists them in the same order as hashes_for_page.
        auto edited = policy_.apply(std::move(page), joined_script_hashes_, own, nonce);
        response.body.assign(edited.page.begin(), edited.page.end());
        response.content_security_policy = std::move(edited.policy);
    } else {
        response.body = std::move(hit->bytes);
    }
    return response;
}

}  // namespace tenvo::catalogue
