/*
 * Asks update endpoints for an offer and downloads signed packages through libsoup, blocking the
 * calling thread. check_for_update fills each endpoint template, fetches it through open_url,
 * reads the body within max_answer_bytes and hands it to parse_update_answer, stopping at the
 * first endpoint whose answer parses. download_verified prepares a signature verifier before any
 * network traffic, streams the package into a TempFile in work_dir while feeding each chunk to the
 * verifier, and keeps the file only after the signature check and an fsync both succeed. open_url
 * follows redirects itself, so each hop is checked against the URL rules and the first host.
 */
#include "updater/update_client.hpp"

#include <fcntl.h>
#include <libsoup/soup.h>
#include <unistd.h>
#include <cerrno>

#include <array>
#include <memory>
#include <string_view>

#include "updater/minisign.hpp"
#include "updater/version.hpp"
#include "util/gobject_ptr.hpp"

namespace tenvo::updater {
namespace {

// Five redirects after the first request, so at most six requests, before giving up.
constexpr int kMaxRedirects = 5;

// A failed GIO call as an error: cancellation keeps its own code, anything else is `otherwise`.
Error from_gerror(GError* raw, UpdateErrc otherwise, std::string_view what) {
    // Takes ownership of `raw`, which may be null, in which case the message is only `what`;
    // cancellation maps to kCancelled whatever `otherwise` is, so callers can tell shutdown from
    // failure.
    const GErrorPtr error(raw);
    std::string text(what);
    if (error) {
        text += ": ";
        text += error->message;
    }
    const bool cancelled = error && g_error_matches(error.get(), G_IO_ERROR, G_IO_ERROR_CANCELLED) != FALSE;
    return Error{cancelled ? UpdateErrc::kCancelled : otherwise, std::move(text)};
}

// Scheme and port are recorded, but open_url compares only the host.
struct HostOf {
    std::string scheme;
    std::string host;
    int port = -1;
    bool operator==(const HostOf&) const = default;
};

// An unparsable URL gives nullopt; a URL without a host gives an empty host string.
std::optional<HostOf> host_of(const std::string& url) {
    const GUriPtr uri(g_uri_parse(url.c_str(), G_URI_FLAGS_NONE, nullptr));
    if (!uri) return std::nullopt;
    const char* host = g_uri_get_host(uri.get());
    return HostOf{g_uri_get_scheme(uri.get()), host != nullptr ? host : "", g_uri_get_port(uri.get())};
}

// The same value serves as the request timeout and the idle-connection timeout, in seconds; the
// user agent carries the current version.
GObjectPtr<SoupSession> new_session(const UpdateSettings& settings) {
    const std::string agent = "Tenvo/" + settings.current_version;
    return adopt(soup_session_new_with_options("timeout", settings.timeout_seconds, "idle-timeout",
                                               settings.timeout_seconds, "user-agent", agent.c_str(), nullptr));
}

struct OpenResponse {
    GObjectPtr<SoupMessage> message;
    GObjectPtr<GInputStream> body;
    std::string url;
};

// Sends a GET and follows redirects itself: only to an allowed address on the same host.
Result<OpenResponse> open_url(SoupSession* session, std::string url, const UrlRules& rules, GCancellable* cancellable) {
    // The origin is taken once from the first URL; every hop, the first included, must pass the
    // rules and share its host.
    const auto origin = host_of(url);
    for (int hop = 0; hop <= kMaxRedirects; ++hop) {
        if (!is_allowed_update_url(url, rules)) return Error{UpdateErrc::kRefusedAddress, "refused address " + url};
        const auto here = host_of(url);
        // Only the host name is compared, so a hop may change scheme or port but must still pass
        // is_allowed_update_url; if the first URL cannot be parsed, every hop is refused.
        if (!here || !origin || here->host != origin->host)
            return Error{UpdateErrc::kRefusedAddress, "refused a redirect to another host: " + url};
        auto message = adopt(soup_message_new("GET", url.c_str()));
        if (!message) return Error{UpdateErrc::kRefusedAddress, "malformed address " + url};
        // With libsoup's own redirect handling off, each Location is checked here before it is
        // requested.
        soup_message_set_flags(message.get(), SOUP_MESSAGE_NO_REDIRECT);
        GError* error = nullptr;
        auto body = adopt(soup_session_send(session, message.get(), cancellable, &error));
        if (!body) return from_gerror(error, UpdateErrc::kNetwork, "request failed");
        const SoupStatus status = soup_message_get_status(message.get());
        // Any non-3xx status, error statuses included, goes back to the caller with its body
        // stream and the final URL.
        if (!SOUP_STATUS_IS_REDIRECTION(status)) return OpenResponse{std::move(message), std::move(body), url};
        const char* location =
            soup_message_headers_get_one(soup_message_get_response_headers(message.get()), "Location");
        if (location == nullptr) return Error{UpdateErrc::kNetwork, "a redirect without a location"};
        const GCharPtr next(g_uri_resolve_relative(url.c_str(), location, G_URI_FLAGS_NONE, nullptr));
        if (!next) return Error{UpdateErrc::kRefusedAddress, "a redirect to a malformed address"};
        url = next.get();
    }
    // Reached only after kMaxRedirects + 1 redirection answers in a row.
    return Error{UpdateErrc::kNetwork, "too many redirects"};
}

// Reads to end of stream in 16 KiB chunks and fails once the total would pass `limit`, before
// appending, so `out` never holds more than `limit` bytes; with the 1 MiB default, 1,040,000 bytes
// plus a 16,384-byte chunk makes 1,056,384, over 1,048,576, and is refused.
Result<std::string> read_limited(GInputStream* stream, std::size_t limit, GCancellable* cancellable) {
    std::string out;
    std::array<char, 16384> buffer{};
    while (true) {
        GError* error = nullptr;
        const gssize got = g_input_stream_read(stream, buffer.data(), buffer.size(), cancellable, &error);
        if (got < 0) return from_gerror(error, UpdateErrc::kNetwork, "reading the answer failed");
        if (got == 0) return out;
        if (out.size() + static_cast<std::size_t>(got) > limit)
            return Error{UpdateErrc::kTooLarge, "the answer is too large"};
        out.append(buffer.data(), static_cast<std::size_t>(got));
    }
}

// Owns a uniquely named file made by mkostemp; unless close_and_keep succeeds, the destructor
// closes and deletes it, so every early return from a download removes the partial file. Copies
// and moves are deleted so only one object holds the descriptor and the name.
class TempFile {
public:
    explicit TempFile(const std::filesystem::path& dir) : path_((dir / ".download-XXXXXX").string()) {
        // mkostemp replaces the XXXXXX in path_ in place, which is why path_ is a mutable string;
        // O_CLOEXEC keeps the descriptor out of child processes.
        fd_ = ::mkostemp(path_.data(), O_CLOEXEC);
    }
    TempFile(const TempFile&) = delete;
    TempFile& operator=(const TempFile&) = delete;
    TempFile(TempFile&&) = delete;
    TempFile& operator=(TempFile&&) = delete;
    ~TempFile() {
        if (fd_ >= 0) ::close(fd_);
        if (!kept_) ::unlink(path_.c_str());
    }
    [[nodiscard]] bool ok() const { return fd_ >= 0; }
    [[nodiscard]] bool write(const char* data, std::size_t size) const {
        // Retries interrupted writes and loops over short writes; a zero-byte write or any other
        // error fails.
        while (size > 0) {
            const ssize_t written = ::write(fd_, data, size);
            if (written < 0 && errno == EINTR) continue;
            if (written <= 0) return false;
            data += written;
            size -= static_cast<std::size_t>(written);
        }
        return true;
    }
    bool close_and_keep() {
        // kept_ is set only when fsync and close both succeed, so a download whose flush failed is
        // still unlinked by the destructor.
        const bool flushed = ::fsync(fd_) == 0 && ::close(fd_) == 0;
        fd_ = -1;
        kept_ = flushed;
        return flushed;
    }
    [[nodiscard]] const std::string& path() const { return path_; }

private:
    std::string path_;
    int fd_ = -1;
    bool kept_ = false;
};

}  // namespace

std::string build_target() {
    return "linux";
}

// Chosen at compile time from the compiler's processor macros; an unrecognized processor reports
// "unknown".
std::string build_arch() {
#if defined(__x86_64__)
    return "x86_64";
#elif defined(__aarch64__)
    return "aarch64";
#elif defined(__i386__)
    return "i686";
#else
    return "unknown";
#endif
}

Result<std::optional<UpdateOffer>> check_for_update(const UpdateSettings& settings, GCancellable* cancellable) {
    // No endpoints is an error, not "no update"; one session then serves every endpoint.
    if (settings.endpoints.empty()) return Error{UpdateErrc::kNoEndpoint, "no update endpoints are configured"};
    const auto session = new_session(settings);
    std::optional<Error> last_error;
    for (const auto& endpoint : settings.endpoints) {
        const std::string url = fill_endpoint(endpoint, settings.target, settings.arch, settings.current_version);
        auto response = open_url(session.get(), url, settings.rules, cancellable);
        // A failed request, unreadable body or unusable answer moves on to the next endpoint,
        // keeping only the latest error.
        if (!response) {
            last_error = response.error();
            continue;
        }
        const auto status = static_cast<int>(soup_message_get_status(response->message.get()));
        auto body = read_limited(response->body.get(), settings.max_answer_bytes, cancellable);
        if (!body) {
            last_error = body.error();
            continue;
        }
        auto answer = parse_update_answer(status, body.value(), settings.platform_key(), settings.rules);
        if (!answer) {
            last_error = answer.error();
            continue;
        }
        // The first endpoint whose answer parses decides: its offer is returned only when strictly
        // newer than current_version, otherwise no update is reported and later endpoints are not
        // asked; current "1.4.0" against an offered "1.4.0" compares 0 and gives no offer.
        if (answer.value() && compare_versions(settings.current_version, answer.value()->version) < 0) return answer;
        return std::optional<UpdateOffer>{};
    }
    // endpoints is non-empty and every pass either returned or set last_error, so it holds a value
    // here.
    return *last_error;  // NOLINT(bugprone-unchecked-optional-access): one endpoint at least was tried
}

Result<std::filesystem::path> download_verified(const UpdateSettings& settings, const UpdateOffer& offer,
                                                const std::filesystem::path& work_dir, const DownloadListener& listener,
                                                GCancellable* cancellable) {
    // Key, signature and verifier are checked before any network traffic, so a bad configuration
    // or signature fails without downloading anything.
    const auto key = parse_configured_public_key(settings.public_key);
    if (!key) return key.error();
    const auto signature = parse_signature(offer.signature);
    if (!signature) return signature.error();
    auto verifier = Verifier::start(key.value(), signature.value(), settings.max_package_bytes);
    if (!verifier) return verifier.error();

    const auto session = new_session(settings);
    auto response = open_url(session.get(), offer.url, settings.rules, cancellable);
    if (!response) return response.error();
    const SoupStatus status = soup_message_get_status(response->message.get());
    // open_url has already followed redirects, so any status but 200 is an error here.
    if (status != SOUP_STATUS_OK)
        return Error{UpdateErrc::kNetwork, "the package download answered " + std::to_string(status)};
    SoupMessageHeaders* headers = soup_message_get_response_headers(response->message.get());
    std::optional<std::uint64_t> length;
    // A declared Content-Length is checked against the limit up front and later against the bytes
    // received; a chunked answer relies on the running count alone.
    if (soup_message_headers_get_encoding(headers) == SOUP_ENCODING_CONTENT_LENGTH) {
        length = static_cast<std::uint64_t>(soup_message_headers_get_content_length(headers));
        if (*length > settings.max_package_bytes) return Error{UpdateErrc::kTooLarge, "the package is too large"};
    }

    std::error_code ec;
    // Errors creating the directory are ignored here; they show up when TempFile cannot create its
    // file.
    std::filesystem::create_directories(work_dir, ec);
    TempFile file(work_dir);
    if (!file.ok()) return Error{UpdateErrc::kDisk, "cannot write the download into " + work_dir.string()};
    if (listener) listener({DownloadEvent::Kind::kStarted, length, 0});

    std::array<char, 1 << 16> buffer{};
    std::uint64_t received = 0;
    while (true) {
        GError* error = nullptr;
        const gssize got = g_input_stream_read(response->body.get(), buffer.data(), buffer.size(), cancellable, &error);
        if (got < 0) return from_gerror(error, UpdateErrc::kNetwork, "the download was interrupted");
        if (got == 0) break;
        const auto size = static_cast<std::size_t>(got);
        received += size;
        // The running total is checked before the chunk is written, so no more than
        // max_package_bytes reach the disk.
        if (received > settings.max_package_bytes) return Error{UpdateErrc::kTooLarge, "the package is too large"};
        if (!file.write(buffer.data(), size)) return Error{UpdateErrc::kDisk, "cannot write the download (disk full?)"};
        verifier->update({reinterpret_cast<const std::uint8_t*>(buffer.data()), size});  // NOLINT
        // Progress events carry only this chunk's size, so listeners keep the running total.
        if (listener) listener({DownloadEvent::Kind::kProgress, std::nullopt, size});
    }
    // A declared length that was not reached means the connection ended early.
    if (length && received != *length) return Error{UpdateErrc::kNetwork, "the download is incomplete"};
    // The signature is judged before the file is kept; on a mismatch the early return lets
    // TempFile delete it.
    TENVO_TRY(verifier->finish());
    if (!file.close_and_keep()) return Error{UpdateErrc::kDisk, "cannot flush the download (disk full?)"};
    if (listener) listener({DownloadEvent::Kind::kFinished, std::nullopt, 0});
    return std::filesystem::path(file.path());
}

}  // namespace tenvo::updater
