#pragma once
// Minisign public keys and signatures: Ed25519 over the file itself ("Ed") or over its
// BLAKE2b-512 digest ("ED"), plus a global signature binding the trusted comment.
#include <sodium.h>

#include <array>
#include <cstdint>
#include <span>
#include <string>
#include <string_view>
#include <variant>
#include <vector>

#include "updater/update_error.hpp"
#include "util/result.hpp"

namespace tenvo::updater {

using KeyId = std::array<std::uint8_t, 8>;

struct PublicKey {
    KeyId key_id{};
    std::array<std::uint8_t, crypto_sign_PUBLICKEYBYTES> key{};
};

enum class SignatureAlgorithm { kPlain, kPrehashed };

struct Signature {
    SignatureAlgorithm algorithm = SignatureAlgorithm::kPrehashed;
    KeyId key_id{};
    std::array<std::uint8_t, crypto_sign_BYTES> signature{};
    std::string trusted_comment;
    std::array<std::uint8_t, crypto_sign_BYTES> global_signature{};
};

// The key line alone, or the two-line key file.
Result<PublicKey> parse_public_key(std::string_view text);
// The configured form: Base64 of the two-line key file.
Result<PublicKey> parse_configured_public_key(std::string_view base64);
// The four-line signature file.
Result<Signature> parse_signature(std::string_view text);

// Checks a signed file fed in pieces. The prehashed form keeps only a running digest; the
// plain form has to keep the whole file, up to `plain_limit` bytes.
class Verifier {
public:
    static Result<Verifier> start(const PublicKey& key, const Signature& signature,
                                  std::size_t plain_limit = std::size_t{256} << 20);

    void update(std::span<const std::uint8_t> bytes);
    // Consumes the verifier; an error names what did not match.
    Result<void> finish();

private:
    Verifier(const PublicKey& key, Signature signature, std::size_t plain_limit);

    crypto_generichash_state digest_{};
    PublicKey key_;
    Signature signature_;
    std::vector<std::uint8_t> plain_;
    std::size_t plain_limit_;
    bool overflowed_ = false;
};

}  // namespace tenvo::updater
