/*
 * Reads minisign public keys and signature files and checks a file fed in pieces against them,
 * using libsodium. The parsers split text into lines, decode the Base64 line, check its length and
 * two-byte algorithm tag, and cut the bytes into key id and key or signature. Verifier::start
 * refuses a signature whose key id differs from the key's; update either streams bytes into a
 * BLAKE2b state or buffers them; finish checks the file signature, then the global signature over
 * the signature and trusted comment. Each public entry point that needs libsodium calls
 * sodium_init first.
 */
#include "updater/minisign.hpp"

#include <algorithm>
#include <cstring>
#include <utility>

namespace tenvo::updater {
namespace {

constexpr std::string_view kUntrustedPrefix = "untrusted comment:";
constexpr std::string_view kTrustedPrefix = "trusted comment: ";

// The buffer is an upper bound on the decoded size, since every 4 characters give at most 3 bytes,
// plus 3 spare: 8 characters give room for 9. Passing no ignore set means any space inside the
// text makes decoding fail, and on failure `ok` is false and the result is empty.
std::vector<std::uint8_t> decode_base64(std::string_view text, bool& ok) {
    std::vector<std::uint8_t> out(text.size() / 4 * 3 + 3);
    std::size_t length = 0;
    ok = sodium_base642bin(out.data(), out.size(), text.data(), text.size(), nullptr, &length, nullptr,
                           sodium_base64_VARIANT_ORIGINAL) == 0;
    out.resize(ok ? length : 0);
    return out;
}

// Splits on '\n' and strips one trailing '\r'. A final newline adds no empty line, so "a\r\nb\n"
// gives "a" and "b", but an inner blank line is kept, so "a\n\nb" gives three lines. Empty text
// gives no lines.
std::vector<std::string_view> lines_of(std::string_view text) {
    std::vector<std::string_view> lines;
    while (!text.empty()) {
        const auto end = text.find('\n');
        std::string_view line = text.substr(0, end);
        if (line.ends_with('\r')) line.remove_suffix(1);
        lines.push_back(line);
        if (end == std::string_view::npos) break;
        text.remove_prefix(end + 1);
    }
    return lines;
}

// Only spaces and tabs are trimmed.
std::string_view trim(std::string_view text) {
    while (!text.empty() && (text.front() == ' ' || text.front() == '\t')) text.remove_prefix(1);
    while (!text.empty() && (text.back() == ' ' || text.back() == '\t')) text.remove_suffix(1);
    return text;
}

// sodium_init returns 0 on first success and 1 when already initialised, so any non-negative
// result means ready.
bool ready() {
    return sodium_init() >= 0;
}

}  // namespace

// Blank lines are dropped first, then a leading untrusted comment is dropped when exactly two
// lines remain; one line must be left. Its bytes are a 2-byte "Ed" tag, an 8-byte key id and the
// 32-byte key, 42 bytes in all.
Result<PublicKey> parse_public_key(std::string_view text) {
    if (!ready()) return Error{UpdateErrc::kCrypto, "libsodium failed to start"};
    auto lines = lines_of(text);
    std::erase_if(lines, [](std::string_view line) { return trim(line).empty(); });
    if (lines.size() == 2 && lines[0].starts_with(kUntrustedPrefix)) lines.erase(lines.begin());
    if (lines.size() != 1) return Error{UpdateErrc::kBadKey, "the public key is not one key line"};
    bool ok = false;
    const auto raw = decode_base64(trim(lines[0]), ok);
    if (!ok || raw.size() != 2 + 8 + crypto_sign_PUBLICKEYBYTES)
        return Error{UpdateErrc::kBadKey, "the public key is malformed"};
    if (raw[0] != 'E' || raw[1] != 'd') return Error{UpdateErrc::kBadKey, "the public key is not an Ed25519 key"};
    PublicKey key;
    std::copy_n(raw.begin() + 2, key.key_id.size(), key.key_id.begin());
    std::copy_n(raw.begin() + 10, key.key.size(), key.key.begin());
    return key;
}

// The configured value is Base64 of the whole key file text, so it is decoded once here and then
// parsed as text, which decodes the key line a second time.
Result<PublicKey> parse_configured_public_key(std::string_view base64) {
    bool ok = false;
    const auto file = decode_base64(trim(base64), ok);
    if (!ok) return Error{UpdateErrc::kBadKey, "the configured public key is not Base64"};
    return parse_public_key({reinterpret_cast<const char*>(file.data()), file.size()});  // NOLINT
}

Result<Signature> parse_signature(std::string_view text) {
    if (!ready()) return Error{UpdateErrc::kCrypto, "libsodium failed to start"};
    const auto lines = lines_of(text);
    if (lines.size() < 4) return Error{UpdateErrc::kBadSignature, "the signature file is truncated"};
    if (!lines[0].starts_with(kUntrustedPrefix))
        return Error{UpdateErrc::kBadSignature, "the signature file has no untrusted comment"};
    if (!lines[2].starts_with(kTrustedPrefix))
        return Error{UpdateErrc::kBadSignature, "the signature file has no trusted comment"};
    for (std::size_t i = 4; i < lines.size(); ++i) {
        if (!trim(lines[i]).empty()) return Error{UpdateErrc::kBadSignature, "the signature file has extra lines"};
    }
    bool ok = false;
    const auto raw = decode_base64(trim(lines[1]), ok);
    if (!ok || raw.size() != 2 + 8 + crypto_sign_BYTES)
        return Error{UpdateErrc::kBadSignature, "the signature is malformed"};
    Signature signature;
    // "Ed" signs the file itself and "ED" signs its BLAKE2b-512 digest; the tag decides which path
    // update and finish take.
    if (raw[0] == 'E' && raw[1] == 'd') {
        signature.algorithm = SignatureAlgorithm::kPlain;
    } else if (raw[0] == 'E' && raw[1] == 'D') {
        signature.algorithm = SignatureAlgorithm::kPrehashed;
    } else {
        return Error{UpdateErrc::kBadSignature, "the signature uses an unknown algorithm"};
    }
    std::copy_n(raw.begin() + 2, signature.key_id.size(), signature.key_id.begin());
    std::copy_n(raw.begin() + 10, signature.signature.size(), signature.signature.begin());
    // The comment is kept exactly as written after the prefix, not trimmed, because the global
    // signature covers these exact bytes.
    signature.trusted_comment = std::string(lines[2].substr(kTrustedPrefix.size()));
    const auto global = decode_base64(trim(lines[3]), ok);
    if (!ok || global.size() != crypto_sign_BYTES)
        return Error{UpdateErrc::kBadSignature, "the global signature is malformed"};
    std::copy(global.begin(), global.end(), signature.global_signature.begin());
    return signature;
}

// The digest state is always set up for a 64-byte output, even for plain signatures that never use
// it.
Verifier::Verifier(const PublicKey& key, Signature signature, std::size_t plain_limit)
    : key_(key), signature_(std::move(signature)), plain_limit_(plain_limit) {
    crypto_generichash_init(&digest_, nullptr, 0, crypto_generichash_BYTES_MAX);
}

Result<Verifier> Verifier::start(const PublicKey& key, const Signature& signature, std::size_t plain_limit) {
    if (!ready()) return Error{UpdateErrc::kCrypto, "libsodium failed to start"};
    // The key ids are compared before anything is hashed, so a package signed with another key
    // fails at once.
    if (key.key_id != signature.key_id)
        return Error{UpdateErrc::kSignatureMismatch, "the package was signed with another key"};
    return Verifier(key, signature, plain_limit);
}

// Prehashed signatures only feed the running digest. Plain signatures buffer bytes until the total
// would pass `plain_limit_`, 268435456 by default; from then on `overflowed_` stays set, later
// pieces are dropped, and finish rejects the package.
void Verifier::update(std::span<const std::uint8_t> bytes) {
    if (signature_.algorithm == SignatureAlgorithm::kPrehashed) {
        crypto_generichash_update(&digest_, bytes.data(), bytes.size());
        return;
    }
    if (overflowed_ || plain_.size() + bytes.size() > plain_limit_) {
        overflowed_ = true;
        return;
    }
    plain_.insert(plain_.end(), bytes.begin(), bytes.end());
}

// For a prehashed signature, the 64-byte digest is the signed message. For a plain one, the
// buffered file is the message, and it is freed straight after the check.
Result<void> Verifier::finish() {
    int verdict = -1;
    if (signature_.algorithm == SignatureAlgorithm::kPrehashed) {
        std::array<std::uint8_t, crypto_generichash_BYTES_MAX> digest{};
        crypto_generichash_final(&digest_, digest.data(), digest.size());
        verdict =
            crypto_sign_verify_detached(signature_.signature.data(), digest.data(), digest.size(), key_.key.data());
    } else {
        if (overflowed_) return Error{UpdateErrc::kSignatureMismatch, "the package is too large for a plain signature"};
        verdict =
            crypto_sign_verify_detached(signature_.signature.data(), plain_.data(), plain_.size(), key_.key.data());
        plain_.clear();
        plain_.shrink_to_fit();
    }
    if (verdict != 0) return Error{UpdateErrc::kSignatureMismatch, "the package signature does not match"};

    // The trusted comment is bound to the signature by a second signature over both.
    std::vector<std::uint8_t> global_message(signature_.signature.begin(), signature_.signature.end());
    // The global message is the 64 signature bytes followed by the trusted comment's bytes.
    global_message.insert(global_message.end(), signature_.trusted_comment.begin(), signature_.trusted_comment.end());
    if (crypto_sign_verify_detached(signature_.global_signature.data(), global_message.data(), global_message.size(),
                                    key_.key.data()) != 0) {
        return Error{UpdateErrc::kSignatureMismatch, "the trusted comment signature does not match"};
    }
    return {};
}

}  // namespace tenvo::updater
