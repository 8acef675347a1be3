// Prints the update verifier's figures as `name: value` lines: verifying a 50 MB signed
// package against the signing tool's own verification of the same file, same run.
#include <sodium.h>
#include <unistd.h>

#include <algorithm>
#include <array>
#include <chrono>
#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <iterator>
#include <string>
#include <vector>

#include <signal.h>
#include <sys/resource.h>
#include <sys/wait.h>

#include <thread>

#include "updater/minisign.hpp"
#include "updater/update_client.hpp"

namespace {

namespace fs = std::filesystem;
using Clock = std::chrono::steady_clock;

std::string read_text(const fs::path& path) {
    std::ifstream in(path);
    return {std::istreambuf_iterator<char>(in), {}};
}

double verify_with_library(const fs::path& package, const std::string& key_file, const std::string& signature_file) {
    const auto start = Clock::now();
    const auto key = tenvo::updater::parse_public_key(key_file);
    const auto signature = tenvo::updater::parse_signature(signature_file);
    auto verifier = tenvo::updater::Verifier::start(key.value(), signature.value());
    std::ifstream in(package, std::ios::binary);
    std::vector<char> buffer(1 << 16);
    while (in) {
        in.read(buffer.data(), static_cast<std::streamsize>(buffer.size()));
        const auto got = static_cast<std::size_t>(in.gcount());
        verifier->update({reinterpret_cast<const std::uint8_t*>(buffer.data()), got});  // NOLINT
    }
    if (!verifier->finish().ok()) std::abort();
    return std::chrono::duration<double>(Clock::now() - start).count();
}

double verify_with_tool(const std::string& command) {
    const auto start = Clock::now();
    if (std::system(command.c_str()) != 0) std::abort();
    return std::chrono::duration<double>(Clock::now() - start).count();
}

long peak_kb() {
    rusage usage{};
    getrusage(RUSAGE_SELF, &usage);
    return usage.ru_maxrss;
}

// Serves the folder from another process, so the server's memory is not counted here.
double download_peak_mb(const fs::path& dir, const std::string& key, const std::string& signature) {
    // The port comes from the pid so that runs at the same time pick different ports: pid 12345
    // gives 20000 + 12345 = 32345, always within 20000–39999.
    const int port = 20000 + static_cast<int>(::getpid() % 20000);
    const pid_t server = ::fork();
    // The child runs a one-line node HTTP server that streams files from `dir` joined with the
    // request path; if exec fails it exits with 127.
    if (server == 0) {
        const std::string script = "require('http').createServer((q,s)=>require('fs').createReadStream(" +
                                   std::string("process.argv[1]+q.url).pipe(s)).listen(+process.argv[2],'127.0.0.1')");
        const std::string port_text = std::to_string(port);
        execlp("node", "node", "-e", script.c_str(), dir.c_str(), port_text.c_str(), nullptr);
        ::_exit(127);
    }
    // A fixed pause gives node time to begin listening before the download starts; nothing checks
    // that it is ready.
    std::this_thread::sleep_for(std::chrono::milliseconds(700));

    tenvo::updater::UpdateSettings settings;
    std::string key_file = key;
    std::string encoded(sodium_base64_ENCODED_LEN(key_file.size(), sodium_base64_VARIANT_ORIGINAL), '\0');
    sodium_bin2base64(encoded.data(), encoded.size(),
                      reinterpret_cast<const unsigned char*>(key_file.data()),  // NOLINT
                      key_file.size(), sodium_base64_VARIANT_ORIGINAL);
    encoded.resize(encoded.size() - 1);
    settings.public_key = encoded;
    settings.current_version = "1.3.0";
    // Plain HTTP on loopback must be allowed, because the test server has no TLS.
    settings.rules.allow_loopback_http = true;
    tenvo::updater::UpdateOffer offer;
    // The offered version is above current_version, so the offer is taken as an update.
    offer.version = "1.4.0";
    offer.url = "http://127.0.0.1:" + std::to_string(port) + "/package";
    offer.signature = signature;

    // ru_maxrss is a high-water mark, in kilobytes on Linux, so the difference is only how far the
    // download raised the peak; it is 0 if the earlier peak was already higher.
    const long before = peak_kb();
    const auto path = tenvo::updater::download_verified(settings, offer, dir / "work", {});
    const long after = peak_kb();
    ::kill(server, SIGTERM);
    ::waitpid(server, nullptr, 0);
    // The server is stopped and reaped before failure is checked, so it never outlives the bench.
    // A failed download answers -1 and is printed as that.
    if (!path.ok()) {
        std::fprintf(stderr, "download failed: %s\n", path.error().message().c_str());
        return -1;
    }
    return static_cast<double>(after - before) / 1024.0;
}

}  // namespace

int main() {
    // Without minisign there is nothing to compare against, so the figure is reported as
    // unavailable and the run still succeeds.
    if (std::system("command -v minisign >/dev/null 2>&1") != 0) {
        std::puts("update_verify_vs_minisign: unavailable (minisign is not installed)");
        return 0;
    }
    fs::path dir = fs::temp_directory_path() / "tenvo-update-bench";
    // The pid suffix keeps concurrent runs out of each other's directories.
    dir += std::to_string(::getpid());
    fs::create_directories(dir);
    {
        std::vector<unsigned char> chunk(1 << 20);
        std::ofstream out(dir / "package", std::ios::binary);
        for (int i = 0; i < 50; ++i) {
            // Fifty 1 MiB chunks of random bytes make the 50 MB package.
            randombytes_buf(chunk.data(), chunk.size());
            out.write(reinterpret_cast<const char*>(chunk.data()),
                      static_cast<std::streamsize>(chunk.size()));  // NOLINT
        }
    }
    const std::string cd = "cd '" + dir.string() + "' && ";
    // Makes a key pair without a password, then signs the package with `bench` as the trusted
    // comment, so the signature is in package.minisig.
    if (std::system((cd + "minisign -G -W -p k.pub -s k.sec >/dev/null && "
                          "minisign -S -s k.sec -m package -t bench >/dev/null")
                        .c_str()) != 0) {
        std::abort();
    }
    const std::string key = read_text(dir / "k.pub");
    const std::string signature = read_text(dir / "package.minisig");
    const std::string tool = cd + "minisign -Vq -p k.pub -m package";

    std::vector<double> ratios;
    // Library and tool alternate within each round, so each ratio compares runs made under the
    // same conditions. The median of the 5 sorted ratios is index 2.
    for (int round = 0; round < 5; ++round) {
        const double ours = verify_with_library(dir / "package", key, signature);
        const double theirs = verify_with_tool(tool);
        ratios.push_back(ours / theirs);
    }
    std::sort(ratios.begin(), ratios.end());
    std::printf("update_verify_vs_minisign: %.3f\n", ratios[ratios.size() / 2]);
    std::printf("update_download_peak_mb: %.1f\n", download_peak_mb(dir, key, signature));
    fs::remove_all(dir);
    return 0;
}
