#pragma once
#include <cstdint>
#include <string>
#include <string_view>
#include <vector>

#include "catalogue/catalogue.hpp"
#include "catalogue/policy.hpp"

namespace tenvo::catalogue {

struct Response {
    int status = 200;
    std::vector<std::uint8_t> body;
    std::string_view content_type;
    std::string content_security_policy;  // empty unless the answer is a page
    std::string allow_origin;
    std::string error;  // set when status is not 200
};

// The path a request URL names: query and fragment dropped, the shell's own origin removed,
// one trailing slash removed, percent-decoded with invalid UTF-8 replaced.
std::string request_path(std::string_view url, std::string_view own_origin);

std::string percent_decode_lossy(std::string_view text);

using MissLogger = void (*)(std::string_view key);

// Answers requests for the shell's URL scheme from the catalogue. Immutable once made, so any
// number of worker threads may call serve() at once without locks.
class AssetServer {
public:
    AssetServer(Catalogue catalogue, const Policy& base_policy, std::string own_origin, MissLogger on_miss = nullptr);

    [[nodiscard]] Response serve(std::string_view url, const NonceSource& nonce = random_nonce) const;
    [[nodiscard]] const Catalogue& catalogue() const noexcept { return catalogue_; }

    // The script-file hashes followed by the page's own, as the page's policy lists them.
    [[nodiscard]] std::vector<std::string_view> hashes_for_page(const Entry& page) const;

private:
    struct Hit {
        Entry entry;
        std::vector<std::uint8_t> bytes;
    };
    [[nodiscard]] std::optional<Hit> resolve(const std::string& key) const;
    [[nodiscard]] std::optional<Hit> expand_at(std::string_view path) const;

    Catalogue catalogue_;
    PreparedPolicy policy_;
    std::string own_origin_;
    MissLogger on_miss_;
    std::vector<std::string_view> script_hashes_;
    std::string joined_script_hashes_;
};

}  // namespace tenvo::catalogue
