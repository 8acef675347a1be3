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

#include "updater/minisign.hpp"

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

}  // namespace

int main() {
    if (std::system("command -v minisign >/dev/null 2>&1") != 0) {
        std::puts("update_verify_vs_minisign: unavailable (minisign is not installed)");
        return 0;
    }
    fs::path dir = fs::temp_directory_path() / "tenvo-update-bench";
    dir += std::to_string(::getpid());
    fs::create_directories(dir);
    {
        std::vector<unsigned char> chunk(1 << 20);
        std::ofstream out(dir / "package", std::ios::binary);
        for (int i = 0; i < 50; ++i) {
            randombytes_buf(chunk.data(), chunk.size());
            out.write(reinterpret_cast<const char*>(chunk.data()),
                      static_cast<std::streamsize>(chunk.size()));  // NOLINT
        }
    }
    const std::string cd = "cd '" + dir.string() + "' && ";
    if (std::system((cd + "minisign -G -W -p k.pub -s k.sec >/dev/null && "
                          "minisign -S -s k.sec -m package -t bench >/dev/null")
                        .c_str()) != 0) {
        std::abort();
    }
    const std::string key = read_text(dir / "k.pub");
    const std::string signature = read_text(dir / "package.minisig");
    const std::string tool = cd + "minisign -Vq -p k.pub -m package";

    std::vector<double> ratios;
    for (int round = 0; round < 5; ++round) {
        const double ours = verify_with_library(dir / "package", key, signature);
        const double theirs = verify_with_tool(tool);
        ratios.push_back(ours / theirs);
    }
    std::sort(ratios.begin(), ratios.end());
    std::printf("update_verify_vs_minisign: %.3f\n", ratios[ratios.size() / 2]);
    fs::remove_all(dir);
    return 0;
}
