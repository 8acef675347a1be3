#include "catalogue/policy.hpp"

#include <sodium.h>

#include <algorithm>
#include <cctype>

namespace tenvo::catalogue {
namespace {

bool is_space(char c) noexcept {
    return c == ' ' || c == '\t' || c == '\n' || c == '\r' || c == '\f';
}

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

void append_nonces(std::vector<std::string>& sources, const std::vector<std::uint64_t>& nonces) {
    for (const auto value : nonces) sources.push_back("'nonce-" + std::to_string(value) + "'");
}

}  // namespace

Policy Policy::parse(std::string_view text) {
    Policy policy;
    std::size_t from = 0;
    while (from <= text.size()) {
        const std::size_t end = std::min(text.find(';', from), text.size());
        const auto words = split_words(text.substr(from, end - from));
        if (!words.empty()) {
            std::string name = lower(words.front());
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

PagePolicyResult apply_page_policy(std::string page, const Policy& base,
                                   const std::vector<std::string_view>& script_hashes, const NonceSource& nonce) {
    Policy policy = base;
    const auto script_nonces = replace_tokens(page, kScriptNonceToken, nonce);
    const auto style_nonces = replace_tokens(page, kStyleNonceToken, nonce);
    if (!script_nonces.empty() || !script_hashes.empty()) {
        auto& sources = policy.ensure_with_self("script-src");
        append_nonces(sources, script_nonces);
        sources.insert(sources.end(), script_hashes.begin(), script_hashes.end());
    }
    if (!style_nonces.empty()) append_nonces(policy.ensure_with_self("style-src"), style_nonces);
    return {std::move(page), policy.serialize()};
}

}  // namespace tenvo::catalogue
