// Request URLs of any shape against a small catalogue: the answer is always a catalogue file.
#include <cstdint>
#include <cstdlib>
#include <string_view>

#include "catalogue/request.hpp"
#include "catalogue_builder.hpp"

namespace {

const tenvo::catalogue::AssetServer& server() {
    using namespace tenvo::catalogue;
    // The image and server are built once, on the first call, and shared by every input after
    // that.
    static const std::vector<std::byte> image = [] {
        auto made = build_image({{"/index.html", {'<', 'p', '>', 'i'}},
                                 {"/privacy.html", {'p'}},
                                 {"/guide/index.html", {'g'}},
                                 {"/assets/a-AAAAAAAA.js", {'1'}},
                                 {"/data/x.json", {'{', '}'}}},
                                BuildOptions{1, 1, 1 << 20, 1});
        if (!made) std::abort();
        return std::move(made.value());
    }();
    static const AssetServer instance(Catalogue::open(image).value(), Policy::parse("default-src 'self'"),
                                      "tenvo://localhost");
    return instance;
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    const std::string_view url(reinterpret_cast<const char*>(data), size);  // NOLINT
    // The nonce source always gives 7, so serving is deterministic.
    const auto response = server().serve(url, [] { return std::uint64_t{7}; });
    // Every URL, however malformed, must get status 200 with a body and a content type, so no
    // request may end outside the catalogue's files.
    if (response.status != 200 || response.body.empty() || response.content_type.empty()) std::abort();
    (void)tenvo::catalogue::request_path(url, "tenvo://localhost");
    return 0;
}
