// Policies and pages of any shape: parsing is stable and every token is replaced.
#include <cstdint>
#include <cstdlib>
#include <string>
#include <string_view>

#include "catalogue/policy.hpp"

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    using namespace tenvo::catalogue;
    const std::string_view input(reinterpret_cast<const char*>(data), size);  // NOLINT
    // The input is split at its first newline, with the policy before it and the page after. With
    // no newline, the whole input is the policy and the page is empty.
    const auto split = input.find('\n');
    const std::string_view policy_text = input.substr(0, split);
    const std::string_view page = split == std::string_view::npos ? std::string_view{} : input.substr(split + 1);

    const Policy policy = Policy::parse(policy_text);
    const std::string once = policy.serialize();
    // After one parse and serialize, the text must be stable: parsing it again must give back the
    // same string.
    if (Policy::parse(once).serialize() != once) std::abort();

    // A fixed hash and a nonce source that always gives 1 make each run reproducible.
    const auto result = apply_page_policy(std::string(page), policy, {"'sha256-A'"}, [] { return std::uint64_t{1}; });
    if (result.page.find(kScriptNonceToken) != std::string::npos ||
        result.page.find(kStyleNonceToken) != std::string::npos) {
        std::abort();
    }
    // Whatever the policy was, the policy that comes out must have a script-src directive.
    if (Policy::parse(result.policy).find("script-src") == nullptr) std::abort();
    return 0;
}
