#pragma once
#include <cstdint>
#include <functional>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

namespace tenvo::catalogue {

// A content-security policy as an ordered list of directives, each with its sources.
class Policy {
public:
    using Directive = std::pair<std::string, std::vector<std::string>>;

    // Directive names are matched case-insensitively and kept in lower case; a repeated
    // directive is ignored, as browsers do.
    static Policy parse(std::string_view text);

    [[nodiscard]] std::string serialize() const;
    [[nodiscard]] const std::vector<Directive>& directives() const noexcept { return directives_; }
    [[nodiscard]] const std::vector<std::string>* find(std::string_view name) const noexcept;

    // The directive's sources, made to exist and to hold 'self'.
    std::vector<std::string>& ensure_with_self(std::string_view name);

private:
    std::vector<Directive> directives_;
};

inline constexpr std::string_view kScriptNonceToken = "__SHELL_SCRIPT_NONCE__";
inline constexpr std::string_view kStyleNonceToken = "__SHELL_STYLE_NONCE__";

using NonceSource = std::function<std::uint64_t()>;

// An unpredictable 64-bit number from the system's cryptographic generator.
std::uint64_t random_nonce();

struct PagePolicyResult {
    std::string page;
    std::string policy;
};

// A policy made ready once for serving many pages: each directive's text is joined in advance,
// so a page only adds its nonces and hashes.
class PreparedPolicy {
public:
    explicit PreparedPolicy(const Policy& base);

    // Puts a fresh nonce in place of every token occurrence of the page and adds the nonces
    // and the hashes to the policy. `joined_hashes` is a run of sources, each led by a space,
    // listed before `more_hashes`.
    [[nodiscard]] PagePolicyResult apply(std::string page, std::string_view joined_hashes,
                                         const std::vector<std::string_view>& more_hashes,
                                         const NonceSource& nonce = random_nonce) const;

private:
    struct Piece {
        std::string text;  // "name source source"
        bool script = false;
        bool style = false;
        bool has_self = false;
    };
    std::vector<Piece> pieces_;
    bool has_script_ = false;
    bool has_style_ = false;
};

// Sources each led by a space, ready to append to a directive.
std::string join_sources(const std::vector<std::string_view>& sources);

// The same as PreparedPolicy(base).apply(page, "", script_hashes, nonce).
PagePolicyResult apply_page_policy(std::string page, const Policy& base,
                                   const std::vector<std::string_view>& script_hashes,
                                   const NonceSource& nonce = random_nonce);

}  // namespace tenvo::catalogue
