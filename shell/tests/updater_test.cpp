#include <gtest/gtest.h>
#include <sodium.h>
#include <sys/stat.h>
#include <sys/wait.h>
#include <unistd.h>

#include <cstdio>
#include <filesystem>
#include <fstream>
#include <iterator>
#include <random>

#include "updater/installer.hpp"
#include "updater/minisign.hpp"
#include "updater/update_answer.hpp"
#include "updater/version.hpp"

namespace tenvo::updater {
namespace {

namespace fs = std::filesystem;

std::string base64(std::span<const std::uint8_t> bytes) {
    std::string out(sodium_base64_ENCODED_LEN(bytes.size(), sodium_base64_VARIANT_ORIGINAL), '\0');
    sodium_bin2base64(out.data(), out.size(), bytes.data(), bytes.size(), sodium_base64_VARIANT_ORIGINAL);
    out.resize(out.size() - 1);
    return out;
}

// Makes keys and signature files in the signing tool's formats.
struct TestSigner {
    std::array<std::uint8_t, crypto_sign_PUBLICKEYBYTES> public_key{};
    std::array<std::uint8_t, crypto_sign_SECRETKEYBYTES> secret_key{};
    KeyId key_id{};

    explicit TestSigner(std::uint8_t id_byte) {
        if (sodium_init() < 0) throw std::runtime_error("libsodium");
        crypto_sign_keypair(public_key.data(), secret_key.data());
        key_id.fill(id_byte);
    }

    [[nodiscard]] std::string key_file() const {
        std::vector<std::uint8_t> raw{'E', 'd'};
        raw.insert(raw.end(), key_id.begin(), key_id.end());
        raw.insert(raw.end(), public_key.begin(), public_key.end());
        return "untrusted comment: minisign public key\n" + base64(raw) + "\n";
    }

    [[nodiscard]] std::string sign(const std::vector<std::uint8_t>& data, bool prehashed,
                                   const std::string& comment = "timestamp:1 file:tenvo") const {
        std::array<std::uint8_t, crypto_sign_BYTES> signature{};
        if (prehashed) {
            std::array<std::uint8_t, crypto_generichash_BYTES_MAX> digest{};
            crypto_generichash(digest.data(), digest.size(), data.data(), data.size(), nullptr, 0);
            crypto_sign_detached(signature.data(), nullptr, digest.data(), digest.size(), secret_key.data());
        } else {
            crypto_sign_detached(signature.data(), nullptr, data.data(), data.size(), secret_key.data());
        }
        std::vector<std::uint8_t> raw{'E', static_cast<std::uint8_t>(prehashed ? 'D' : 'd')};
        raw.insert(raw.end(), key_id.begin(), key_id.end());
        raw.insert(raw.end(), signature.begin(), signature.end());
        std::vector<std::uint8_t> global_message(signature.begin(), signature.end());
        global_message.insert(global_message.end(), comment.begin(), comment.end());
        std::array<std::uint8_t, crypto_sign_BYTES> global{};
        crypto_sign_detached(global.data(), nullptr, global_message.data(), global_message.size(), secret_key.data());
        return "untrusted comment: signature from minisign secret key\n" + base64(raw) +
               "\ntrusted comment: " + comment + "\n" + base64(global) + "\n";
    }
};

Result<void> verify(const std::string& key_file, const std::string& signature_file,
                    const std::vector<std::uint8_t>& data, std::size_t chunk = 1000) {
    auto key = parse_public_key(key_file);
    if (!key) return Error{key.error()};
    auto signature = parse_signature(signature_file);
    if (!signature) return Error{signature.error()};
    auto verifier = Verifier::start(key.value(), signature.value());
    if (!verifier) return Error{verifier.error()};
    for (std::size_t at = 0; at < data.size(); at += chunk) {
        verifier->update(std::span(data).subspan(at, std::min(chunk, data.size() - at)));
    }
    return verifier->finish();
}

std::vector<std::uint8_t> random_data(std::size_t size) {
    std::vector<std::uint8_t> data(size);
    randombytes_buf(data.data(), data.size());
    return data;
}

TEST(Versions, CompareByNumbers) {
    struct Case {
        std::string_view a;
        std::string_view b;
        int expected;
    };
    const Case cases[] = {
        {"1.3.0", "1.3.0", 0},  {"v1.3.0", "1.3.0", 0},     {"V1.3.0", "1.3.0", 0},  {"1.3.0-beta", "1.3.0", 0},
        {"1.3", "1.3.0", 0},    {"1.10.0", "1.9.9", 1},     {"1.9.9", "1.10.0", -1}, {"1.3.0", "1.3.1", -1},
        {"2", "1.99.99", 1},    {"", "0.0.0", 0},           {"x.y.z", "0.0.0", 0},   {"1.3.0.9", "1.3.0", 0},
        {"1.3rc1", "1.3.0", 0}, {"1.4.0-rc.1", "1.3.9", 1},
    };
    for (const auto& c : cases) EXPECT_EQ(compare_versions(c.a, c.b), c.expected) << c.a << " vs " << c.b;
}

TEST(UpdateUrls, OnlySecureOrLoopbackInDevelopment) {
    const UrlRules release{};
    const UrlRules development{true};
    struct Case {
        std::string_view url;
        bool release;
        bool development;
    };
    const Case cases[] = {
        {"https://api.tenvo.jp/api/desktop-updates/linux/x86_64/1.3.0", true, true},
        {"http://api.tenvo.jp/downloads/latest.json", false, false},
        {"http://127.0.0.1:8787/downloads/latest.json", false, true},
        {"http://localhost/x", false, true},
        {"http://[::1]:8080/x", false, true},
        {"http://127.0.0.1.evil.example/x", false, false},
        {"http://localhost@evil.example/x", false, false},
        {"https://user:pass@api.tenvo.jp/x", false, false},
        {"https://api.tenvo.jp/a b", false, false},
        {"https://api.tenvo.jp/\x01", false, false},
        {"ftp://api.tenvo.jp/x", false, false},
        {"file:///tmp/x", false, false},
        {"https://", false, false},
    };
    for (const auto& c : cases) {
        EXPECT_EQ(is_allowed_update_url(c.url, release), c.release) << c.url;
        EXPECT_EQ(is_allowed_update_url(c.url, development), c.development) << c.url;
    }
}

TEST(UpdateUrls, EndpointTemplatesAreFilledAndEncoded) {
    EXPECT_EQ(fill_endpoint("https://a/api/desktop-updates/{{target}}/{{arch}}/{{current_version}}", "linux", "x86_64",
                            "1.3.0"),
              "https://a/api/desktop-updates/linux/x86_64/1.3.0");
    EXPECT_EQ(fill_endpoint("https://a/{{target}}?v={{current_version}}", "a/b", "x", "1 2"),
              "https://a/a%2Fb?v=1%202");
    EXPECT_EQ(fill_endpoint("https://a/downloads/latest.json", "linux", "x86_64", "1.3.0"),
              "https://a/downloads/latest.json");
}

TEST(UpdateAnswers, ReadTopLevelOrPlatformOffers) {
    const TestSigner signer(1);
    const std::string signature = signer.sign({1, 2, 3}, true);
    const std::string encoded = base64(std::vector<std::uint8_t>(signature.begin(), signature.end()));
    const std::string top = R"({"version":"1.4.0","notes":"Faster maps","pub_date":"2026-12-01T00:00:00Z",)"
                            R"("url":"https://cdn.tenvo.jp/tenvo-1.4.0","signature":")" +
                            encoded + R"("})";
    const std::string platforms = R"({"version":"v1.4.0","platforms":{"linux-x86_64":{"url":"https://cdn.tenvo.jp/p",)"
                                  R"("signature":")" +
                                  encoded + R"("}}})";
    const UrlRules rules{};

    const auto a = parse_update_answer(200, top, "linux-x86_64", rules);
    ASSERT_TRUE(a.ok()) << a.error();
    ASSERT_TRUE(a.value().has_value());
    EXPECT_EQ(a.value()->version, "1.4.0");
    EXPECT_EQ(a.value()->notes, "Faster maps");
    EXPECT_EQ(a.value()->pub_date, "2026-12-01T00:00:00Z");
    EXPECT_EQ(a.value()->signature, signature);

    const auto b = parse_update_answer(200, platforms, "linux-x86_64", rules);
    ASSERT_TRUE(b.ok()) << b.error();
    EXPECT_EQ(b.value()->url, "https://cdn.tenvo.jp/p");
    EXPECT_EQ(b.value()->version, "v1.4.0");

    const auto none = parse_update_answer(204, "", "linux-x86_64", rules);
    ASSERT_TRUE(none.ok());
    EXPECT_FALSE(none.value().has_value());
}

TEST(UpdateAnswers, RefuseBrokenOrUnsafeAnswers) {
    const TestSigner signer(1);
    const std::string sig = base64(std::vector<std::uint8_t>{'x'});
    struct Case {
        const char* name;
        int status;
        std::string body;
    };
    const std::vector<Case> cases{
        {"server error", 500, "{}"},
        {"not json", 200, "<html>oops</html>"},
        {"truncated json", 200, R"({"version":"1.4.0","url":"https://a/p")"},
        {"array", 200, "[]"},
        {"no version", 200, R"({"url":"https://a/p","signature":"x"})"},
        {"version not text", 200, R"({"version":140,"url":"https://a/p","signature":"x"})"},
        {"no url", 200, R"({"version":"1.4.0","signature":"x"})"},
        {"plain http elsewhere", 200, R"({"version":"1.4.0","url":"http://a/p","signature":"x"})"},
        {"unreadable signature", 200, R"({"version":"1.4.0","url":"https://a/p","signature":"@@@"})"},
        {"other platform only", 200, R"({"version":"1.4.0","platforms":{"windows-x86_64":{"url":"https://a/p"}}})"},
        {"platforms not a record", 200, R"({"version":"1.4.0","platforms":[1]})"},
    };
    for (const auto& c : cases) EXPECT_FALSE(parse_update_answer(c.status, c.body, "linux-x86_64", {}).ok()) << c.name;
}

TEST(Signatures, GoodSignaturesOfBothFormsVerify) {
    const TestSigner signer(7);
    for (const bool prehashed : {true, false}) {
        for (const std::size_t size : {std::size_t{0}, std::size_t{1}, std::size_t{70'001}}) {
            const auto data = random_data(size);
            const auto result = verify(signer.key_file(), signer.sign(data, prehashed), data, 4096);
            EXPECT_TRUE(result.ok()) << (result.ok() ? "" : result.error().message()) << " prehashed=" << prehashed
                                     << " size=" << size;
        }
    }
}

TEST(Signatures, EveryKindOfForgeryIsRefused) {
    const TestSigner signer(7);
    const TestSigner stranger(7);  // same key id, different key
    const TestSigner other_id(9);
    const auto data = random_data(5000);
    auto tampered = data;
    tampered[2500] ^= 1;
    const std::string good = signer.sign(data, true);

    auto with_comment = [&](std::string file, const std::string& comment) {
        const auto at = file.find("\ntrusted comment: ") + 1;
        const auto end = file.find('\n', at);
        return file.replace(at, end - at, "trusted comment: " + comment);
    };
    auto with_line = [&](std::string file, int line, const std::string& text) {
        std::size_t start = 0;
        for (int i = 0; i < line; ++i) start = file.find('\n', start) + 1;
        return file.replace(start, file.find('\n', start) - start, text);
    };
    auto line_of = [](const std::string& file, int line) {
        std::size_t start = 0;
        for (int i = 0; i < line; ++i) start = file.find('\n', start) + 1;
        return file.substr(start, file.find('\n', start) - start);
    };
    struct Case {
        const char* name;
        std::string key;
        std::string signature;
        std::vector<std::uint8_t> data;
    };
    const std::vector<Case> cases{
        {"tampered package, prehashed", signer.key_file(), good, tampered},
        {"tampered package, plain", signer.key_file(), signer.sign(data, false), tampered},
        {"truncated package", signer.key_file(), good, std::vector<std::uint8_t>(data.begin(), data.end() - 1)},
        {"another key with the same id", signer.key_file(), stranger.sign(data, true), data},
        {"another key id", signer.key_file(), other_id.sign(data, true), data},
        {"trusted comment changed", signer.key_file(), with_comment(good, "timestamp:2 file:evil"), data},
        {"truncated signature file", signer.key_file(), good.substr(0, good.rfind("trusted")), data},
        {"signature not Base64", signer.key_file(), with_line(good, 1, "RUQ!!!"), data},
        {"signature too short", signer.key_file(), with_line(good, 1, "RUQMt86UvXD8dg=="), data},
        {"unknown algorithm", signer.key_file(), with_line(good, 1, "W" + line_of(good, 1).substr(1)), data},
        {"global signature garbage", signer.key_file(), with_line(good, 3, "AAAA"), data},
        {"no untrusted comment", signer.key_file(), with_line(good, 0, "hello"), data},
        {"key file garbage", "untrusted comment: x\nnot-a-key\n", good, data},
        {"empty signature file", signer.key_file(), "", data},
    };
    for (const auto& c : cases) EXPECT_FALSE(verify(c.key, c.signature, c.data).ok()) << c.name;
}

TEST(Signatures, PlainFormRefusesPackagesOverItsLimit) {
    const TestSigner signer(3);
    const auto data = random_data(3000);
    const auto key = parse_public_key(signer.key_file());
    const auto signature = parse_signature(signer.sign(data, false));
    auto verifier = Verifier::start(key.value(), signature.value(), 2000);
    ASSERT_TRUE(verifier.ok());
    verifier->update(data);
    EXPECT_FALSE(verifier->finish().ok());
}

TEST(Signatures, ConfiguredKeyIsBase64OfTheKeyFile) {
    const TestSigner signer(5);
    const std::string file = signer.key_file();
    const auto configured = base64(std::vector<std::uint8_t>(file.begin(), file.end()));
    const auto key = parse_configured_public_key(configured);
    ASSERT_TRUE(key.ok()) << key.error();
    EXPECT_EQ(key->key, signer.public_key);
    EXPECT_FALSE(parse_configured_public_key("not base64!").ok());
}

// The signing tool itself, when the machine has it, agrees with the verifier.
TEST(Signatures, InteroperatesWithTheSigningTool) {
    if (std::system("command -v minisign >/dev/null 2>&1") != 0) GTEST_SKIP() << "minisign is not installed";
    fs::path dir = fs::temp_directory_path() / "tenvo-minisign";
    dir += std::to_string(::getpid());
    fs::create_directories(dir);
    const auto data = random_data(100'000);
    std::ofstream(dir / "pkg", std::ios::binary)
        .write(reinterpret_cast<const char*>(data.data()),  // NOLINT
               static_cast<std::streamsize>(data.size()));
    const std::string cd = "cd '" + dir.string() + "' && ";
    ASSERT_EQ(std::system((cd + "minisign -G -W -p k.pub -s k.sec >/dev/null").c_str()), 0);
    ASSERT_EQ(std::system((cd + "minisign -S -s k.sec -m pkg -t 'tenvo 1.4.0' >/dev/null").c_str()), 0);
    ASSERT_EQ(std::system((cd + "minisign -S -l -s k.sec -m pkg -x pkg.legacy -t 'legacy' >/dev/null").c_str()), 0);
    const auto read = [&](const char* name) {
        std::ifstream in(dir / name);
        return std::string(std::istreambuf_iterator<char>(in), {});
    };
    EXPECT_TRUE(verify(read("k.pub"), read("pkg.minisig"), data).ok());
    EXPECT_TRUE(verify(read("k.pub"), read("pkg.legacy"), data).ok());
    auto tampered = data;
    tampered[0] ^= 0x80;
    EXPECT_FALSE(verify(read("k.pub"), read("pkg.minisig"), tampered).ok());
    fs::remove_all(dir);
}

class Installing : public ::testing::Test {
protected:
    void SetUp() override {
        dir_ = fs::temp_directory_path() / "tenvo-install";
        dir_ += std::to_string(::getpid());
        fs::remove_all(dir_);
        fs::create_directories(dir_ / "bin");
        write(target(), old_);
        ::chmod(target().c_str(), 0751);
        write(package(), new_);
        ::chmod(package().c_str(), 0600);
    }
    void TearDown() override {
        ::chmod((dir_ / "bin").c_str(), 0755);
        fs::remove_all(dir_);
    }
    static void write(const fs::path& path, const std::string& text) { std::ofstream(path, std::ios::binary) << text; }
    static std::string read(const fs::path& path) {
        std::ifstream in(path, std::ios::binary);
        return {std::istreambuf_iterator<char>(in), {}};
    }
    [[nodiscard]] fs::path target() const { return dir_ / "bin" / "tenvo"; }
    [[nodiscard]] fs::path package() const { return dir_ / "download"; }
    [[nodiscard]] std::size_t leftovers() const {
        return static_cast<std::size_t>(std::distance(fs::directory_iterator(dir_ / "bin"), fs::directory_iterator{})) -
               1;
    }

    fs::path dir_;
    std::string old_ = std::string(100'000, 'o');
    std::string new_ = std::string(150'000, 'n');
};

TEST_F(Installing, ReplacesTheExecutableKeepingItsPermissions) {
    const auto result = install_executable(package(), target());
    ASSERT_TRUE(result.ok()) << result.error();
    EXPECT_EQ(read(target()), new_);
    struct stat info {};
    ::stat(target().c_str(), &info);
    EXPECT_EQ(info.st_mode & 07777, 0751U);
    EXPECT_EQ(leftovers(), 0U);
}

TEST_F(Installing, FailuresLeaveTheOldExecutableAlone) {
    EXPECT_FALSE(install_executable(dir_ / "missing", target()).ok());
    EXPECT_FALSE(install_executable(package(), dir_ / "bin" / "not-installed").ok());
    if (::geteuid() != 0) {  // root writes into read-only folders anyway
        ::chmod((dir_ / "bin").c_str(), 0555);
        EXPECT_FALSE(install_executable(package(), target()).ok());
        ::chmod((dir_ / "bin").c_str(), 0755);
    }
    EXPECT_EQ(read(target()), old_);
    EXPECT_EQ(leftovers(), 0U);
}

TEST_F(Installing, AnInterruptionAtAnyStepLeavesOneWholeExecutable) {
    for (int stop_at = 0; stop_at <= static_cast<int>(InstallStep::kDirectoryFlushed); ++stop_at) {
        SCOPED_TRACE(stop_at);
        write(target(), old_);
        const pid_t child = ::fork();
        ASSERT_GE(child, 0);
        if (child == 0) {
            (void)install_executable(package(), target(), [&](InstallStep step) {
                if (static_cast<int>(step) == stop_at) ::_exit(0);
            });
            ::_exit(1);
        }
        int status = 0;
        ::waitpid(child, &status, 0);
        const std::string now = read(target());
        EXPECT_TRUE(now == old_ || now == new_) << "size " << now.size();
        EXPECT_EQ(now == new_, stop_at >= static_cast<int>(InstallStep::kRenamed));
        for (const auto& entry : fs::directory_iterator(dir_ / "bin")) {
            if (entry.path() != target()) fs::remove(entry.path());
        }
    }
}

}  // namespace
}  // namespace tenvo::updater
