/*
 * Tests the updater end to end against a real loopback HTTP server whose routes each test sets:
 * check_for_update() picks an offer from the endpoints in order, and download_verified() fetches
 * the package and keeps it only if it checks against a signature made here with a fresh key. The
 * UpdaterCommands fixture then drives the same flow through the IPC router as the page would. Each
 * command's answer comes back on the thread-default main loop, and its progress events land in
 * delivered_. Server, signer and settings are fixture members rebuilt for each test, so routes and
 * changed limits never leak between tests.
 */
#include <gtest/gtest.h>
#include <libsoup/soup.h>
#include <sodium.h>

#include <condition_variable>
#include <filesystem>
#include <fstream>
#include <functional>
#include <iterator>
#include <map>
#include <mutex>
#include <thread>

#include "app/app_config.hpp"
#include "ipc/router.hpp"
#include "modules/modules.hpp"
#include "support/test_error.hpp"
#include "updater/update_client.hpp"
#include "util/background.hpp"

namespace tenvo::updater {
namespace {

namespace fs = std::filesystem;

// A canned answer for one path. Any path without a route gets a 404 with an empty body instead.
struct Reply {
    int status = 200;
    std::string body;
    std::map<std::string, std::string> headers;
    // When set, only this many bytes of the announced body are sent, and the rest never comes.
    std::size_t stall_after = 0;
};

// An HTTP server on loopback, running its own main loop on a thread.
class LoopbackServer {
public:
    // Blocks until the server thread has bound its port. url() and the tests' first requests need
    // port_ to be non-zero, so the constructor cannot return earlier.
    LoopbackServer() {
        thread_ = std::thread([this] { run(); });
        std::unique_lock lock(mutex_);
        ready_.wait(lock, [this] { return port_ != 0; });
    }
    LoopbackServer(const LoopbackServer&) = delete;
    LoopbackServer& operator=(const LoopbackServer&) = delete;
    LoopbackServer(LoopbackServer&&) = delete;
    LoopbackServer& operator=(LoopbackServer&&) = delete;
    // Quitting the loop makes run() fall out of g_main_loop_run and free the server and its
    // context on that thread before join returns. loop_ is safe to read here because run() sets it
    // before it publishes port_ under the mutex.
    ~LoopbackServer() {
        g_main_loop_quit(loop_);
        thread_.join();
    }

    // Routes may be replaced while the server thread is answering, so each write happens under the
    // mutex that handle() also takes.
    void route(const std::string& path, Reply reply) {
        const std::lock_guard lock(mutex_);
        routes_[path] = std::move(reply);
    }
    // Passing another host name (the tests use "localhost") gives a URL to the same port under a
    // different host, which is what the redirect test needs.
    [[nodiscard]] std::string url(const std::string& path, const char* host = "127.0.0.1") const {
        return "http://" + std::string(host) + ":" + std::to_string(port_) + path;
    }

private:
    // Uses a private main context pushed as this thread's default, so the server's sources never
    // run on the test thread's default context, which call() spins.
    void run() {
        GMainContext* context = g_main_context_new();
        g_main_context_push_thread_default(context);
        loop_ = g_main_loop_new(context, FALSE);
        SoupServer* server = soup_server_new(nullptr, nullptr);
        soup_server_add_handler(server, nullptr, &LoopbackServer::handle, this, nullptr);
        soup_server_listen_local(server, 0, SOUP_SERVER_LISTEN_IPV4_ONLY, nullptr);
        GSList* uris = soup_server_get_uris(server);
        {
            const std::lock_guard lock(mutex_);
            port_ = g_uri_get_port(static_cast<GUri*>(uris->data));
        }
        g_slist_free_full(uris, reinterpret_cast<GDestroyNotify>(g_uri_unref));  // NOLINT
        // Notifies after the lock is released. The constructor's predicate re-checks port_ under
        // the lock, so a notify that comes before it waits is not lost.
        ready_.notify_all();
        g_main_loop_run(loop_);
        g_object_unref(server);
        g_main_loop_unref(loop_);
        g_main_context_pop_thread_default(context);
        g_main_context_unref(context);
    }

    // Runs on the server thread for every request, whatever the path.
    static void handle(SoupServer* /*server*/, SoupServerMessage* message, const char* path, GHashTable* /*query*/,
                       gpointer self) {
        auto* server = static_cast<LoopbackServer*>(self);
        // Copies the route under the lock so the reply stays valid even if a test replaces the
        // route meanwhile.
        Reply reply{404, "", {}};
        {
            const std::lock_guard lock(server->mutex_);
            if (const auto it = server->routes_.find(path); it != server->routes_.end()) reply = it->second;
        }
        soup_server_message_set_status(message, static_cast<guint>(reply.status), nullptr);
        for (const auto& [name, value] : reply.headers) {
            soup_message_headers_replace(soup_server_message_get_response_headers(message), name.c_str(),
                                         value.c_str());
        }
        // A stalled reply announces the full length but appends only a prefix and never completes
        // the body. The client therefore waits for bytes that never come. With 300,000 bytes and
        // stall_after 65,536, 65,536 bytes arrive.
        if (reply.stall_after > 0) {
            SoupMessageHeaders* headers = soup_server_message_get_response_headers(message);
            soup_message_headers_set_content_type(headers, "application/octet-stream", nullptr);
            soup_message_headers_set_content_length(headers, static_cast<goffset>(reply.body.size()));
            soup_message_body_append(soup_server_message_get_response_body(message), SOUP_MEMORY_COPY,
                                     reply.body.data(), std::min(reply.stall_after, reply.body.size()));
            return;
        }
        // A normal reply sets the whole body at once, so its Content-Length matches the bytes
        // sent, even when a test deliberately serves a truncated package.
        soup_server_message_set_response(message, "application/octet-stream", SOUP_MEMORY_COPY, reply.body.data(),
                                         reply.body.size());
    }

    std::mutex mutex_;
    std::condition_variable ready_;
    std::map<std::string, Reply> routes_;
    int port_ = 0;
    GMainLoop* loop_ = nullptr;
    std::thread thread_;
};

// Encodes to standard base64 with padding. sodium_base64_ENCODED_LEN counts a terminating NUL,
// which is dropped at the end. For example, 3 bytes need 4 characters plus 1, so the string is
// resized from 5 to 4.
std::string base64(const std::string& bytes) {
    std::string out(sodium_base64_ENCODED_LEN(bytes.size(), sodium_base64_VARIANT_ORIGINAL), '\0');
    sodium_bin2base64(out.data(), out.size(), reinterpret_cast<const unsigned char*>(bytes.data()),
                      bytes.size(),  // NOLINT
                      sodium_base64_VARIANT_ORIGINAL);
    out.resize(out.size() - 1);
    return out;
}

// A signing key made for the test, in the signing tool's formats.
class Signer {
public:
    // Makes a new Ed25519 key pair for every fixture. Each test therefore trusts only signatures
    // made by its own signer.
    Signer() {
        if (sodium_init() < 0) throw std::runtime_error("libsodium");
        crypto_sign_keypair(public_key_.data(), secret_key_.data());
    }
    // Builds a two-line key text whose second line is base64 of a fixed prefix followed by the
    // 32-byte public key. The whole text is then base64-encoded again, and that is the form the
    // settings' public_key and the updater config's pubkey take.
    [[nodiscard]] std::string configured_key() const {
        std::string raw = "Ed12345678";
        raw.append(reinterpret_cast<const char*>(public_key_.data()), public_key_.size());  // NOLINT
        return base64("untrusted comment: test key\n" + base64(raw) + "\n");
    }
    // Signs the BLAKE2b digest (64 bytes) of the data rather than the data itself. It then signs
    // that signature followed by the trusted comment, so the comment is bound to it too. The
    // result is four lines: an untrusted comment, the prefixed signature, the trusted comment and
    // the second signature.
    [[nodiscard]] std::string sign(const std::string& data) const {
        std::array<unsigned char, crypto_generichash_BYTES_MAX> digest{};
        crypto_generichash(digest.data(), digest.size(), reinterpret_cast<const unsigned char*>(data.data()),  // NOLINT
                           data.size(), nullptr, 0);
        std::array<unsigned char, crypto_sign_BYTES> signature{};
        crypto_sign_detached(signature.data(), nullptr, digest.data(), digest.size(), secret_key_.data());
        const std::string comment = "timestamp:1";
        std::string global_message(reinterpret_cast<const char*>(signature.data()), signature.size());  // NOLINT
        global_message += comment;
        std::array<unsigned char, crypto_sign_BYTES> global{};
        crypto_sign_detached(global.data(), nullptr,
                             reinterpret_cast<const unsigned char*>(global_message.data()),  // NOLINT
                             global_message.size(), secret_key_.data());
        std::string raw = "ED12345678";
        raw.append(reinterpret_cast<const char*>(signature.data()), signature.size());  // NOLINT
        return "untrusted comment: sig\n" + base64(raw) + "\ntrusted comment: " + comment + "\n" +
               base64(std::string(reinterpret_cast<const char*>(global.data()), global.size())) + "\n";  // NOLINT
    }

private:
    std::array<unsigned char, crypto_sign_PUBLICKEYBYTES> public_key_{};
    std::array<unsigned char, crypto_sign_SECRETKEYBYTES> secret_key_{};
};

// The fixture's settings point at this server's two endpoints and accept plain HTTP only because
// allow_loopback_http is set.
class UpdateClient : public ::testing::Test {
protected:
    void SetUp() override {
        // Appending the process id keeps concurrent test processes out of each other's directory.
        // remove_all clears anything an earlier crashed run left behind.
        work_ = fs::temp_directory_path() / "tenvo-update-client";
        work_ += std::to_string(::getpid());
        fs::remove_all(work_);
        // The first endpoint carries placeholders that the client fills from target, arch and
        // current_version. That is why the tests route the literal path
        // /api/desktop-updates/linux/x86_64/1.3.0.
        settings_.endpoints = {server_.url("/api/desktop-updates/{{target}}/{{arch}}/{{current_version}}"),
                               server_.url("/downloads/latest.json")};
        settings_.public_key = signer_.configured_key();
        settings_.current_version = "1.3.0";
        settings_.target = "linux";
        settings_.arch = "x86_64";
        settings_.rules.allow_loopback_http = true;
        settings_.timeout_seconds = 5;
        // The package is 300,000 bytes whose first 1,000 are random, so each run signs a different
        // package.
        package_ = std::string(300'000, 'p');
        randombytes_buf(package_.data(), 1000);
        server_.route("/pkg", {200, package_, {}});
    }
    void TearDown() override { fs::remove_all(work_); }

    // The offer JSON an endpoint returns. Its signature field is base64 of the whole four-line
    // signature text over the current package_, so any change to the served bytes breaks
    // verification.
    [[nodiscard]] std::string answer(const std::string& version, const std::string& url) const {
        return R"({"version":")" + version + R"(","notes":"n","pub_date":"2026-12-01T00:00:00Z","url":")" + url +
               R"(","signature":")" + base64(signer_.sign(package_)) + "\"}";
    }
    // Counts the entries in work_ (0 when the directory does not exist), which is how the tests
    // check that no partial or rejected file is left.
    [[nodiscard]] std::size_t files_left() const {
        if (!fs::exists(work_)) return 0;
        return static_cast<std::size_t>(std::distance(fs::directory_iterator(work_), fs::directory_iterator{}));
    }

    LoopbackServer server_;
    Signer signer_;
    UpdateSettings settings_;
    std::string package_;
    fs::path work_;
};

TEST_F(UpdateClient, FirstAnsweringEndpointDecides) {
    // A 503 from the first endpoint is not an answer, so the client falls through to the second,
    // which offers 1.4.0.
    server_.route("/api/desktop-updates/linux/x86_64/1.3.0", {503, "busy", {}});
    server_.route("/downloads/latest.json", {200, answer("1.4.0", server_.url("/pkg")), {}});
    auto offer = check_for_update(settings_);
    ASSERT_TRUE(offer.ok()) << offer.error();
    ASSERT_TRUE(offer.value().has_value());
    EXPECT_EQ(offer.value()->version, "1.4.0");

    // Once the first endpoint answers 204, the second endpoint's 1.4.0 offer is never used: the
    // first endpoint that answers decides the result.
    server_.route("/api/desktop-updates/linux/x86_64/1.3.0", {204, "", {}});
    offer = check_for_update(settings_);
    ASSERT_TRUE(offer.ok());
    EXPECT_FALSE(offer.value().has_value()) << "204 means no update";

    // Versions equal to or below current_version 1.3.0 are no offer, and a leading "v" is read as
    // the same version.
    for (const char* same_or_older : {"1.3.0", "v1.3.0", "1.2.9"}) {
        server_.route("/api/desktop-updates/linux/x86_64/1.3.0", {200, answer(same_or_older, server_.url("/pkg")), {}});
        offer = check_for_update(settings_);
        ASSERT_TRUE(offer.ok());
        EXPECT_FALSE(offer.value().has_value()) << same_or_older;
    }
}

TEST_F(UpdateClient, EveryEndpointFailingIsAnError) {
    server_.route("/api/desktop-updates/linux/x86_64/1.3.0", {200, "not json", {}});
    server_.route("/downloads/latest.json", {500, "", {}});
    EXPECT_FALSE(check_for_update(settings_).ok());
    settings_.rules.allow_loopback_http = false;
    EXPECT_FALSE(check_for_update(settings_).ok()) << "plain http is for loopback development builds only";
}

TEST_F(UpdateClient, RedirectsStayOnTheSameHost) {
    server_.route("/api/desktop-updates/linux/x86_64/1.3.0", {302, "", {{"Location", "/downloads/latest.json"}}});
    server_.route("/downloads/latest.json", {200, answer("1.4.0", server_.url("/pkg")), {}});
    auto offer = check_for_update(settings_);
    ASSERT_TRUE(offer.ok()) << offer.error();
    EXPECT_TRUE(offer.value().has_value());

    settings_.endpoints.resize(1);
    server_.route("/api/desktop-updates/linux/x86_64/1.3.0",
                  {302, "", {{"Location", server_.url("/downloads/latest.json", "localhost")}}});
    EXPECT_FALSE(check_for_update(settings_).ok());
}

TEST_F(UpdateClient, DownloadReportsProgressAndKeepsOnlyVerifiedPackages) {
    server_.route("/downloads/latest.json", {200, answer("1.4.0", server_.url("/pkg")), {}});
    settings_.endpoints = {server_.url("/downloads/latest.json")};
    const auto offer = check_for_update(settings_).value().value();

    std::vector<DownloadEvent> events;
    const auto path = download_verified(settings_, offer, work_, [&](const DownloadEvent& e) { events.push_back(e); });
    ASSERT_TRUE(path.ok()) << path.error();
    std::ifstream in(path.value(), std::ios::binary);
    EXPECT_EQ(std::string(std::istreambuf_iterator<char>(in), {}), package_);
    // At least three events are expected: Started, one or more Progress, then Finished. The
    // Progress chunk lengths must add up to exactly the 300,000 package bytes.
    ASSERT_GE(events.size(), 3U);
    EXPECT_EQ(events.front().kind, DownloadEvent::Kind::kStarted);
    EXPECT_EQ(events.front().content_length, package_.size());
    EXPECT_EQ(events.back().kind, DownloadEvent::Kind::kFinished);
    std::uint64_t progressed = 0;
    for (const auto& e : events) progressed += e.kind == DownloadEvent::Kind::kProgress ? e.chunk_length : 0;
    EXPECT_EQ(progressed, package_.size());
    fs::remove(path.value());

    struct Case {
        const char* name;
        Reply reply;
        std::size_t limit;
    };
    // Flipping one bit in the middle of the package leaves its size unchanged, so only the
    // signature check can reject it.
    std::string tampered = package_;
    tampered[150'000] ^= 1;
    // Each case's limit is read when the vector is built, before the loop changes settings_. So
    // the "missing" case runs with the default limit again after "oversized" set it to 100,000.
    const std::vector<Case> refused{
        {"tampered", {200, tampered, {}}, settings_.max_package_bytes},
        {"truncated", {200, package_.substr(0, 1000), {}}, settings_.max_package_bytes},
        {"oversized", {200, package_, {}}, 100'000},
        {"missing", {404, "", {}}, settings_.max_package_bytes},
    };
    // Every refusal must fail, leave no file in work_, and never end with a Finished event.
    for (const auto& c : refused) {
        server_.route("/pkg", c.reply);
        settings_.max_package_bytes = c.limit;
        events.clear();
        EXPECT_FALSE(
            download_verified(settings_, offer, work_, [&](const DownloadEvent& e) { events.push_back(e); }).ok())
            << c.name;
        EXPECT_EQ(files_left(), 0U) << c.name;
        EXPECT_TRUE(events.empty() || events.back().kind != DownloadEvent::Kind::kFinished) << c.name;
    }
}

// The command layer the page calls: plugin:updater|check and |download_and_install, with the
// events streamed through the page's channel and the package installed over an executable.
class UpdaterCommands : public UpdateClient {
protected:
    // Runs the base SetUp first, because the updater config copies settings_.endpoints, which the
    // base SetUp fills in.
    void SetUp() override {
        UpdateClient::SetUp();
        fs::create_directories(work_);
        target_ = work_ / "app" / "tenvo";
        fs::create_directories(target_.parent_path());
        std::ofstream(target_, std::ios::binary) << "old executable";
        fs::permissions(target_, fs::perms::owner_all | fs::perms::group_read | fs::perms::group_exec);
        app::UpdaterConfig config{
            .endpoints = {settings_.endpoints[0], settings_.endpoints[1]},
            .pubkey = signer_.configured_key(),
            .windows_install_mode = "passive",
            .allow_loopback_http = true,
        };
        // deliver records each channel message with its callback id. Downloads go to work_/cache,
        // and the command runs on this fixture's background work, which the shutdown test cancels.
        auto registered = modules::register_updater(
            router_, config,
            modules::UpdaterHost{
                .deliver = [this](std::uint32_t callback,
                                  const ipc::Json& payload) { delivered_.emplace_back(callback, payload); },
                .executable = target_,
                .work_dir = work_ / "cache",
                .work = background_.get(),
            });
        ASSERT_TRUE(registered.ok()) << registered.error();
    }

    // Sends a command as the page would and runs the main loop until it is answered.
    Result<ipc::Json> call(const std::string& command, const ipc::Json& args = ipc::Json::object()) {
        std::optional<Result<ipc::Json>> answer;
        const std::string message = ipc::Json{{"cmd", "plugin:updater|" + command}, {"args", args}}.dump();
        router_.dispatch("main", message, ipc::Responder([&](Result<ipc::Json> r) { answer.emplace(std::move(r)); }));
        // Spins the thread's default main context for at most 20 seconds (g_get_monotonic_time
        // counts microseconds). A command that never answers becomes a test failure instead of a
        // hang.
        const gint64 until = g_get_monotonic_time() + 20'000'000;
        while (!answer && g_get_monotonic_time() < until) g_main_context_iteration(nullptr, TRUE);
        if (!answer) return Error{TestErrc::kFailed, "no answer"};
        return std::move(*answer);
    }

    [[nodiscard]] std::string installed() const {
        std::ifstream in(target_, std::ios::binary);
        return {std::istreambuf_iterator<char>(in), {}};
    }
    // Counts the files in the updater's download cache, or 0 if the cache was never created.
    [[nodiscard]] std::size_t cached_files() const {
        const auto cache = work_ / "cache";
        if (!fs::exists(cache)) return 0;
        return static_cast<std::size_t>(std::distance(fs::directory_iterator(cache), fs::directory_iterator{}));
    }
    // Only the first endpoint is routed. The base SetUp never routes the second, so it keeps
    // answering 404 unless a test routes it.
    void offer(const std::string& version) {
        server_.route("/api/desktop-updates/linux/x86_64/1.3.0", {200, answer(version, server_.url("/pkg")), {}});
    }

    // background_ is declared before router_ so it exists when SetUp hands background_.get() to
    // register_updater.
    std::unique_ptr<BackgroundWork> background_ = BackgroundWork::create();
    ipc::Router router_;
    fs::path target_;
    // Each entry holds the channel callback id and the payload delivered on it, in arrival order.
    std::vector<std::pair<std::uint32_t, ipc::Json>> delivered_;
};

TEST_F(UpdaterCommands, CheckAnswersTheOfferRecordOrNull) {
    offer("1.4.0");
    const auto found = call("check");
    ASSERT_TRUE(found.ok()) << found.error();
    EXPECT_EQ(found.value()["version"], "1.4.0");
    EXPECT_EQ(found.value()["body"], "n");
    EXPECT_EQ(found.value()["date"], "2026-12-01T00:00:00Z");
    // The offer record maps the offer's notes to body and its pub_date to date, and adds a numeric
    // rid that later commands use to name the offer.
    EXPECT_TRUE(found.value()["rid"].is_number_unsigned());

    server_.route("/api/desktop-updates/linux/x86_64/1.3.0", {204, "", {}});
    const auto none = call("check");
    ASSERT_TRUE(none.ok());
    EXPECT_TRUE(none.value().is_null());

    // With both endpoints failing, the command fails and its message starts with the wire code
    // followed by ": ".
    server_.route("/api/desktop-updates/linux/x86_64/1.3.0", {500, "", {}});
    server_.route("/downloads/latest.json", {404, "", {}});
    const auto failed = call("check");
    ASSERT_FALSE(failed.ok());
    EXPECT_TRUE(failed.error().message().starts_with("UPDATE_CHECK_FAILED: ")) << failed.error();
}

TEST_F(UpdaterCommands, DownloadAndInstallStreamsEventsInOrderThenReplacesTheExecutable) {
    offer("1.4.0");
    const auto rid = call("check").value()["rid"];
    // "__CHANNEL__:77" asks for the events to be streamed on channel callback 77, which every
    // entry of delivered_ must then carry.
    const auto done = call("download_and_install", {{"rid", rid}, {"onEvent", "__CHANNEL__:77"}});
    ASSERT_TRUE(done.ok()) << done.error();
    EXPECT_EQ(installed(), package_);
    EXPECT_EQ(fs::status(target_).permissions() & fs::perms::owner_exec, fs::perms::owner_exec);
    EXPECT_EQ(cached_files(), 0U) << "the downloaded package is removed once installed";

    // At least four deliveries are expected: Started, Progress and Finished messages, then the
    // closing end marker. The loop stops before that last entry because it carries no message.
    ASSERT_GE(delivered_.size(), 4U);
    std::vector<std::string> kinds;
    std::uint64_t progressed = 0;
    for (std::size_t i = 0; i + 1 < delivered_.size(); ++i) {
        const auto& [callback, payload] = delivered_[i];
        EXPECT_EQ(callback, 77U);
        EXPECT_EQ(payload["index"], i);
        const auto& message = payload["message"];
        kinds.push_back(message["event"]);
        if (message["event"] == "Progress") progressed += message["data"]["chunkLength"].get<std::uint64_t>();
    }
    EXPECT_EQ(kinds.front(), "Started");
    EXPECT_EQ(delivered_.front().second["message"]["data"]["contentLength"], package_.size());
    EXPECT_EQ(kinds.back(), "Finished");
    EXPECT_EQ(std::count(kinds.begin(), kinds.end(), "Started"), 1);
    EXPECT_EQ(progressed, package_.size());
    // The channel is closed with an end marker whose index is the delivery count minus one. For
    // example, after six deliveries the last one is {"end":true,"index":5}.
    EXPECT_EQ(delivered_.back().second, (ipc::Json{{"end", true}, {"index", delivered_.size() - 1}}));

    // A second install with the same rid fails, because installing consumes the offer.
    const auto again = call("download_and_install", {{"rid", rid}});
    ASSERT_FALSE(again.ok()) << "an installed offer is used up";
    EXPECT_TRUE(again.error().message().starts_with("UPDATE_NO_OFFER")) << again.error();
}

TEST_F(UpdaterCommands, FailuresLeaveTheExecutableAloneAndALaterCheckCanTryAgain) {
    std::string tampered = package_;
    tampered[123'456] ^= 1;
    struct Case {
        const char* name;
        Reply package;
        const char* code;
        modules::UpdaterErrc errc;
    };
    // A truncated body is served with a matching Content-Length, so the download itself succeeds
    // and only verification fails, as for the tampered package. A 404 fails the download instead.
    const std::vector<Case> cases{
        {"tampered", {200, tampered, {}}, "UPDATE_SIGNATURE_INVALID: ", modules::UpdaterErrc::kSignatureInvalid},
        {"truncated",
         {200, package_.substr(0, 4096), {}},
         "UPDATE_SIGNATURE_INVALID: ",
         modules::UpdaterErrc::kSignatureInvalid},
        {"gone", {404, "", {}}, "UPDATE_DOWNLOAD_FAILED: ", modules::UpdaterErrc::kDownloadFailed},
    };
    offer("1.4.0");
    for (const auto& c : cases) {
        server_.route("/pkg", c.package);
        // Each case asks for a fresh rid, since a failed attempt may leave its offer unusable, and
        // the test shows that a new check can always start over.
        const auto rid = call("check").value()["rid"];
        const auto failed = call("download_and_install", {{"rid", rid}, {"onEvent", "__CHANNEL__:5"}});
        ASSERT_FALSE(failed.ok()) << c.name;
        EXPECT_TRUE(failed.error().message().starts_with(c.code)) << c.name << ": " << failed.error();
        EXPECT_TRUE(failed.error().is(c.errc)) << c.name;
        EXPECT_EQ(installed(), "old executable") << c.name;
        EXPECT_EQ(cached_files(), 0U) << c.name;
        ASSERT_FALSE(delivered_.empty());
        // Even a failed command closes the channel with an end marker, and no delivery before it
        // reports Finished.
        EXPECT_EQ(delivered_.back().second["end"], true) << c.name << ": the channel is closed";
        for (const auto& [callback, payload] : delivered_) {
            EXPECT_NE(payload.value("message", ipc::Json::object()).value("event", ""), "Finished") << c.name;
        }
        delivered_.clear();
    }

    const auto unknown = call("download_and_install", {{"rid", 999}});
    ASSERT_FALSE(unknown.ok());
    EXPECT_TRUE(unknown.error().message().starts_with("UPDATE_NO_OFFER")) << unknown.error();
    // install without a prior download for that rid is refused with its own code, separate from an
    // unknown rid.
    const auto not_downloaded = call("install", {{"rid", call("check").value()["rid"]}});
    ASSERT_FALSE(not_downloaded.ok());
    EXPECT_TRUE(not_downloaded.error().message().starts_with("UPDATE_NOT_DOWNLOADED")) << not_downloaded.error();

    server_.route("/pkg", {200, package_, {}});
    const auto rid = call("check").value()["rid"];
    // download and install can run as two commands. Between them exactly one verified file waits
    // in the cache, and install removes it.
    ASSERT_TRUE(call("download", {{"rid", rid}}).ok());
    EXPECT_EQ(installed(), "old executable") << "download alone installs nothing";
    EXPECT_EQ(cached_files(), 1U);
    const auto installed_now = call("install", {{"rid", rid}});
    ASSERT_TRUE(installed_now.ok()) << installed_now.error();
    EXPECT_EQ(installed(), package_);
    EXPECT_EQ(cached_files(), 0U);
}

// What main does at shutdown while a download is under way: the application's background work
// is cancelled and waited for. The server sends part of the package and then nothing, so only
// the cancellation can end the download before the network timeout would.
TEST_F(UpdaterCommands, ShutdownDuringADownloadEndsItAndLeavesNoPartialFile) {
    // The package stops after 64 KiB and never completes. The client is left waiting on the
    // connection, so the download can end only by cancellation or by a timeout.
    server_.route("/pkg", {200, package_, {}, 64 * 1024});
    offer("1.4.0");
    const auto rid = call("check").value()["rid"];

    std::optional<Result<ipc::Json>> answer;
    const std::string message =
        ipc::Json{{"cmd", "plugin:updater|download"}, {"args", {{"rid", rid}, {"onEvent", "__CHANNEL__:9"}}}}.dump();
    router_.dispatch("main", message, ipc::Responder([&](Result<ipc::Json> r) { answer.emplace(std::move(r)); }));
    // Waits for the first Progress delivery, which shows that bytes are flowing and the download
    // is still open.
    const auto progressed = [&] {
        return std::any_of(delivered_.begin(), delivered_.end(), [](const auto& entry) {
            return entry.second.value("message", ipc::Json::object()).value("event", "") == "Progress";
        });
    };
    const gint64 until = g_get_monotonic_time() + 20'000'000;
    while (!progressed() && g_get_monotonic_time() < until) g_main_context_iteration(nullptr, TRUE);
    ASSERT_TRUE(progressed()) << "the download never started";
    ASSERT_FALSE(answer.has_value());
    ASSERT_EQ(cached_files(), 1U) << "the partial download is on disk while it runs";

    const gint64 shutdown = g_get_monotonic_time();
    // No main-loop iteration runs between this call and the checks below. An answer found
    // afterwards was therefore delivered while cancel_and_wait ran.
    background_->cancel_and_wait();
    const gint64 waited_us = g_get_monotonic_time() - shutdown;

    // The 5-second bound equals the fixture's timeout_seconds. Ending sooner shows that the
    // cancellation, and not a timeout, stopped the download.
    EXPECT_LT(waited_us, gint64{5'000'000}) << "ended by the network timeout, not by the cancellation";
    ASSERT_TRUE(answer.has_value()) << "the page's call is answered before shutdown goes on";
    ASSERT_FALSE(answer->ok());
    EXPECT_TRUE(answer->error().is(modules::UpdaterErrc::kDownloadFailed)) << answer->error();
    EXPECT_EQ(cached_files(), 0U) << "no partial package is left behind";
    EXPECT_EQ(installed(), "old executable");
    EXPECT_EQ(delivered_.back().second["end"], true) << "the channel is closed";
}

// The codes the page reads at the start of a failed update command.
TEST(UpdaterErrors, EachCodeAnswersWithItsOwnWireText) {
    // The failed-command tests above match these texts at the start of error messages, followed by
    // ": ".
    struct Case {
        modules::UpdaterErrc code;
        std::string_view text;
    };
    const std::vector<Case> cases{
        {modules::UpdaterErrc::kCheckFailed, "UPDATE_CHECK_FAILED"},
        {modules::UpdaterErrc::kNoOffer, "UPDATE_NO_OFFER"},
        {modules::UpdaterErrc::kBusy, "UPDATE_BUSY"},
        {modules::UpdaterErrc::kBadArgument, "UPDATE_BAD_ARGUMENT"},
        {modules::UpdaterErrc::kNotDownloaded, "UPDATE_NOT_DOWNLOADED"},
        {modules::UpdaterErrc::kSignatureInvalid, "UPDATE_SIGNATURE_INVALID"},
        {modules::UpdaterErrc::kDownloadFailed, "UPDATE_DOWNLOAD_FAILED"},
        {modules::UpdaterErrc::kInstallFailed, "UPDATE_INSTALL_FAILED"},
    };
    // Each enumerator is checked against its own text, so two codes mapping to the same text would
    // fail here.
    for (const auto& c : cases) EXPECT_EQ(modules::wire_code(c.code), c.text);
}

}  // namespace
}  // namespace tenvo::updater
