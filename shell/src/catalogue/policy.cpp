/*
 * Parses Content-Security-Policy text into ordered directives and builds a policy for each page.
 * PreparedPolicy renders each base directive once. apply then swaps the nonce tokens in a page for
 * fresh random numbers and emits the policy with those nonces, plus any script hashes, added to
 * script-src and style-src, creating either directive if the base lacks it.
 */
#include "catalogue/policy.hpp"

#include <sodium.h>

#include <algorithm>
#include <cctype>

namespace tenvo::catalogue {
namespace {

bool is_space(char c) noexcept {
    return c == ' ' || c == '\t' || c == '\n' || c == '\r' || c == '\f';
}

// Runs of whitespace separate words, so leading, trailing or repeated spaces never produce empty
// words.
std::vector<std::string_view> split_words(std::string_view text) {
    std::vector<std::string_view> words;
    std::size_t i = 0;
    while (i < text.size()) {
        while (i < text.size() && is_space(text[i])) ++i;
        const std::size_t start = i;
        while (i < text.size() && !is_space(text[i])) ++i;
        if (i > start) words.push_back(text.substr(start, i - start));
    }
    return words;
}

std::string lower(std::string_view text) {
    std::string out(text);
    std::transform(out.begin(), out.end(), out.begin(), [](unsigned char c) { return std::tolower(c); });
    return out;
}

// Each occurrence gets its own nonce, in page order. The page is rebuilt only if some token was
// found; otherwise it is left untouched and the returned list is empty.
std::vector<std::uint64_t> replace_tokens(std::string& page, std::string_view token, const NonceSource& nonce) {
    std::vector<std::uint64_t> nonces;
    std::string out;
    std::size_t from = 0;
    for (std::size_t at = page.find(token); at != std::string::npos; at = page.find(token, from)) {
        if (out.empty()) out.reserve(page.size() + 8);
        out.append(page, from, at - from);
        const std::uint64_t value = nonce();
        out += std::to_string(value);
        nonces.push_back(value);
        from = at + token.size();
    }
    if (!nonces.empty()) {
        out.append(page, from, std::string::npos);
        page = std::move(out);
    }
    return nonces;
}

}  // namespace

Policy Policy::parse(std::string_view text) {
    Policy policy;
    std::size_t from = 0;
    // The <= lets the text after the last ';' be parsed too; e.g. "a x; b y" is split into "a x"
    // and " b y", and empty text yields nothing.
    while (from <= text.size()) {
        const std::size_t end = std::min(text.find(';', from), text.size());
        const auto words = split_words(text.substr(from, end - from));
        if (!words.empty()) {
            std::string name = lower(words.front());
            // Names are lowercased and only the first directive of a given name is kept; later
            // duplicates are dropped along with their sources. Source words keep their case.
            if (policy.find(name) == nullptr) {
                policy.directives_.emplace_back(std::move(name),
                                                std::vector<std::string>(words.begin() + 1, words.end()));
            }
        }
        from = end + 1;
    }
    return policy;
}

std::string Policy::serialize() const {
    std::string out;
    for (const auto& [name, sources] : directives_) {
        if (!out.empty()) out += "; ";
        out += name;
        for (const auto& source : sources) {
            out += ' ';
            out += source;
        }
    }
    return out;
}

const std::vector<std::string>* Policy::find(std::string_view name) const noexcept {
    for (const auto& [directive, sources] : directives_) {
        if (directive == name) return &sources;
    }
    return nullptr;
}

// Appends the directive if it is missing, then adds 'self' unless already present. Names compare
// exactly, so "Script-Src" would create a second directive.
std::vector<std::string>& Policy::ensure_with_self(std::string_view name) {
    auto it = std::find_if(directives_.begin(), directives_.end(), [&](const Directive& d) { return d.first == name; });
    if (it == directives_.end()) {
        directives_.emplace_back(std::string(name), std::vector<std::string>{});
        it = std::prev(directives_.end());
    }
    if (std::find(it->second.begin(), it->second.end(), "'self'") == it->second.end())
        it->second.emplace_back("'self'");
    return it->second;
}

std::uint64_t random_nonce() {
    std::uint64_t value = 0;
    randombytes_buf(&value, sizeof value);
    return value;
}

// Each directive is pre-rendered as "name sources", noting whether it lists 'self' and whether it
// is script-src or style-src, so apply only appends to those two.
PreparedPolicy::PreparedPolicy(const Policy& base) {
    for (const auto& [name, sources] : base.directives()) {
        Piece piece;
        piece.text = name;
        for (const auto& source : sources) {
            piece.text += ' ';
            piece.text += source;
            piece.has_self = piece.has_self || source == "'self'";
        }
        piece.script = name == "script-src";
        piece.style = name == "style-src";
        has_script_ = has_script_ || piece.script;
        has_style_ = has_style_ || piece.style;
        pieces_.push_back(std::move(piece));
    }
}

// Each source gets a leading space; e.g. {"'a'","'b'"} gives " 'a' 'b'", the form apply expects
// for joined_hashes.
std::string join_sources(const std::vector<std::string_view>& sources) {
    std::string out;
    for (const auto source : sources) {
        out += ' ';
        out += source;
    }
    return out;
}

PagePolicyResult PreparedPolicy::apply(std::string page, std::string_view joined_hashes,
                                       const std::vector<std::string_view>& more_hashes,
                                       const NonceSource& nonce) const {
    const auto script_nonces = replace_tokens(page, kScriptNonceToken, nonce);
    const auto style_nonces = replace_tokens(page, kStyleNonceToken, nonce);
    // script-src is extended when the page has script tokens or any hashes are supplied; style-src
    // only when the page has style tokens.
    const bool extend_scripts = !script_nonces.empty() || !joined_hashes.empty() || !more_hashes.empty();
    const bool extend_styles = !style_nonces.empty();

    std::string out;
    out.reserve(4096 + joined_hashes.size() + more_hashes.size() * 56);
    const auto extend = [&](bool has_self, const std::vector<std::uint64_t>& nonces, bool with_hashes) {
        if (!has_self) out += " 'self'";
        for (const auto value : nonces) {
            out += " 'nonce-";
            out += std::to_string(value);
            out += '\'';
        }
        if (!with_hashes) return;
        // Appended verbatim, so it must already start with a space, as join_sources output does.
        out += joined_hashes;
        for (const auto hash : more_hashes) {
            out += ' ';
            out += hash;
        }
    };
    for (const auto& piece : pieces_) {
        if (!out.empty()) out += "; ";
        out += piece.text;
        if (piece.script && extend_scripts) extend(piece.has_self, script_nonces, true);
        if (piece.style && extend_styles) extend(piece.has_self, style_nonces, false);
    }
    // Directives missing from the base are appended after all base directives, script-src before
    // style-src, and always with 'self'.
    if (extend_scripts && !has_script_) {
        if (!out.empty()) out += "; ";
        out += "script-src";
        extend(false, script_nonces, true);
    }
    if (extend_styles && !has_style_) {
        if (!out.empty()) out += "; ";
        out += "style-src";
        extend(false, style_nonces, false);
    }
    return {std::move(page), std::move(out)};
}

PagePolicyResult apply_page_policy(std::string page, const Policy& base,
                                   const std::vector<std::string_view>& script_hashes, const NonceSource& nonce) {
    // Builds a fresh PreparedPolicy on each call; to apply one base to many pages, keep a
    // PreparedPolicy and pass the hashes pre-joined.
    return PreparedPolicy(base).apply(std::move(page), {}, script_hashes, nonce);
}

}  // namespace tenvo::catalogue
