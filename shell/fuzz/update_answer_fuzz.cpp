// Update server answers and signature files of any shape: parsed or refused, never a crash.
#include <cstdint>
#include <cstdlib>
#include <string_view>

#include "updater/minisign.hpp"
#include "updater/update_answer.hpp"
#include "updater/version.hpp"

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    using namespace tenvo::updater;
    const std::string_view input(reinterpret_cast<const char*>(data), size);  // NOLINT
    // Sends status 200 and target "linux-x86_64", with loopback http allowed. Any answer this
    // accepts must carry a URL that passes the same URL rules, or the run aborts.
    const auto answer = parse_update_answer(200, input, "linux-x86_64", UrlRules{true});
    if (answer.ok() && answer.value()) {
        if (!is_allowed_update_url(answer.value()->url, UrlRules{true})) std::abort();
        (void)parse_signature(answer.value()->signature);
        const int order = compare_versions(answer.value()->version, "1.3.0");
        // The fuzzer aborts when a leading "v" on the reference version changes the ordering.
        if (order != compare_versions(answer.value()->version, "v1.3.0")) std::abort();
    }
    if (const auto signature = parse_signature(input); signature.ok()) {
        PublicKey key;
        // The key carries only the signature's own key id, so the two ids agree. The raw input is
        // then fed in as the message.
        key.key_id = signature->key_id;
        if (auto verifier = Verifier::start(key, signature.value()); verifier.ok()) {
            verifier->update({data, size});
            (void)verifier->finish();
        }
    }
    (void)parse_public_key(input);
    (void)parse_configured_public_key(input);
    return 0;
}
