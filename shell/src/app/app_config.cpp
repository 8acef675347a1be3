/*
 * Builds the updater settings and the content-security policy from the build configuration's
 * origins. origin_of cuts a URL down to its scheme, host and port. service finds a named entry in
 * cfg::kServices and reduces it to that origin. content_security_policy fills one DirectiveBuilder
 * per directive, each of which drops empty and repeated sources, then joins their texts with "; ".
 * updater_config puts both update endpoints under the API origin and takes the public key from the
 * build, or from the environment in builds that allow it.
 */
#include "app/app_config.hpp"

#include <glib.h>

#include <algorithm>
#include <initializer_list>
#include <vector>

#include "build_config.hpp"

namespace tenvo::app {
namespace {

namespace cfg = tenvo::build_config;

std::string service(std::string_view name) {
    for (const auto& entry : cfg::kServices) {
        // The first entry with this name wins. An unknown name gives an empty string, which
        // DirectiveBuilder::add then drops.
        if (entry.name == name) return origin_of(entry.url);
    }
    return {};
}

bool is_secure(std::string_view origin) {
    return origin.starts_with("https:") || origin.starts_with("wss:");
}

class DirectiveBuilder {
public:
    explicit DirectiveBuilder(std::string_view name) : text_(name) {}
    DirectiveBuilder& add(std::string_view source) {
        // Empty sources are skipped. These come from unknown services, or from websocket_origin
        // given an origin that is neither http nor https. Each source is compared with seen_, so
        // two services sharing an origin are listed once within a directive.
        if (!source.empty() && std::find(seen_.begin(), seen_.end(), source) == seen_.end()) {
            seen_.emplace_back(source);
            text_ += ' ';
            text_ += source;
        }
        return *this;
    }
    DirectiveBuilder& services(std::initializer_list<std::string_view> names) {
        for (const auto name : names) add(service(name));
        return *this;
    }
    // Services an `https:` source already covers are left out; loopback ones of a
    // development build are listed.
    DirectiveBuilder& insecure_services() {
        for (const auto& entry : cfg::kServices) {
            const auto origin = origin_of(entry.url);
            // is_secure counts only https: and wss: as secure, so any other origin, such as a
            // plain http loopback one, is listed.
            if (!is_secure(origin)) add(origin);
        }
        return *this;
    }
    [[nodiscard]] const std::string& text() const { return text_; }

private:
    std::string text_;
    std::vector<std::string> seen_;
};

std::string websocket_origin(std::string_view http_origin) {
    if (http_origin.starts_with("https:")) return "wss:" + std::string(http_origin.substr(6));
    if (http_origin.starts_with("http:")) return "ws:" + std::string(http_origin.substr(5));
    return {};
}

}  // namespace

UpdaterConfig updater_config() {
    // The bare origin of the API, so the endpoints below never get a doubled path.
    const std::string api = origin_of(cfg::kApiOrigin);
    std::string pubkey(cfg::kUpdatePublicKey);
    if constexpr (cfg::kUpdateKeyFromEnvironment) {
        // A development or test build (the build configuration allows it only against a
        // loopback server): tests sign packages with a key they make at run time.
        if (const char* key = g_getenv("TENVO_UPDATE_PUBLIC_KEY"); key != nullptr && *key != '\0') pubkey = key;
    }
    // The doubled-brace placeholders stay as literal text in these strings. allow_loopback_http is
    // true exactly when the API origin starts with "http:".
    return UpdaterConfig{
        .endpoints = {api + "/api/desktop-updates/{{target}}/{{arch}}/{{current_version}}",
                      api + "/downloads/latest.json"},
        .pubkey = std::move(pubkey),
        .windows_install_mode = "passive",
        // The build configuration admits plain http only for loopback origins.
        .allow_loopback_http = api.starts_with("http:"),
    };
}

std::string origin_of(std::string_view url) {
    const auto scheme_end = url.find("://");
    if (scheme_end == std::string_view::npos) return {};
    const auto path = url.find_first_of("/?#", scheme_end + 3);
    return std::string(url.substr(0, path));
}

std::string content_security_policy() {
    constexpr std::string_view kIpcHttp = "http://ipc.localhost";
    constexpr std::string_view kIpcHttps = "https://ipc.localhost";
    const std::string api = origin_of(cfg::kApiOrigin);
    // The wildcard source is built here rather than by origin_of, because the maker domain has no
    // scheme of its own.
    const std::string maker_subdomains = "https://*." + std::string(cfg::kMakerDomain);

    std::vector<DirectiveBuilder> directives;
    directives.emplace_back("default-src");
    directives.back().add("'self'").add("ipc:").add(kIpcHttp).add(kIpcHttps);
    directives.emplace_back("script-src");
    directives.back().add("'self'").add("blob:").add("'unsafe-inline'").add("'wasm-unsafe-eval'");
    directives.emplace_back("style-src");
    directives.back().add("'self'").add("'unsafe-inline'").services({"webFontCss", "staticCdn"});
    directives.emplace_back("font-src");
    directives.back().add("'self'").add("data:").services({"webFontFiles", "staticCdn", "vectorTiles"});
    directives.emplace_back("img-src");
    // "https:" admits every secure image origin, so only the non-secure service origins need
    // listing after it.
    directives.back().add("'self'").add("data:").add("blob:").add("https:").insecure_services();
    directives.emplace_back("media-src");
    directives.back().add("'self'").add("data:").add("blob:").add("mediastream:").add(api).services({"videoCdn"});
    directives.emplace_back("connect-src");
    directives.back()
        .add("'self'")
        .add("blob:")
        .add("ipc:")
        .add(kIpcHttp)
        .add(kIpcHttps)
        .add(api)
        .add(websocket_origin(api))
        .add(maker_subdomains)
        .services({"formRelay",         "sheetScript",      "sheetScriptContent",
                   "vectorTiles",       "osmTiles",         "osmTilesSub",
                   "basemapCdn",        "demoTiles",        "gsiTiles",
                   "imageryTiles",      "gsiAddressSearch", "osrmPrimary",
                   "osrmSecondary",     "valhalla",         "overpassPrimary",
                   "overpassSecondary", "nominatim",        "photon",
                   "weather",           "postalPrimary",    "postalSecondary",
                   "vinDecoder",        "streetImagery",    "objectStorage",
                   "errorReports"});
    // These four directives all get the same two sources.
    for (const auto name : {"worker-src", "child-src", "frame-src", "object-src"}) {
        directives.emplace_back(name);
        directives.back().add("'self'").add("blob:");
    }

    std::string policy;
    for (const auto& directive : directives) {
        // The separator goes only between directives, so the policy has no trailing "; ".
        if (!policy.empty()) policy += "; ";
        policy += directive.text();
    }
    return policy;
}

}  // namespace tenvo::app
