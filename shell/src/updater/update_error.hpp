#pragma once
// What can go wrong while checking for, fetching, verifying and installing an update.
namespace tenvo::updater {

enum class UpdateErrc {
    kNoEndpoint,         // nothing is configured to ask
    kRefusedAddress,     // an address or a redirect the rules do not allow
    kNetwork,            // the request failed or the server answered an error status
    kBadAnswer,          // the server's answer is not a usable offer
    kTooLarge,           // an answer or a package over its limit
    kDisk,               // the download could not be written or flushed
    kCancelled,          // the work was cancelled, at shutdown for instance
    kCrypto,             // the signature library did not start
    kBadKey,             // the configured public key is unusable
    kBadSignature,       // the signature file cannot be read
    kSignatureMismatch,  // the package is not what the key signed
    kInstall,            // the executable could not be replaced
};

}  // namespace tenvo::updater
