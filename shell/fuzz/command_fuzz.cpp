// The command channel's parsing: whatever a page sends, the shell answers exactly once and
// never crashes, nothing outside the opener's scope passes its check, and the keyring accepts
// only its own keys and values that fit.
#include <array>
#include <cstddef>
#include <cstdint>
#include <cstdlib>
#include <string>
#include <string_view>
#include <vector>

#include "ipc/command.hpp"
#include "ipc/path_ops.hpp"
#include "ipc/router.hpp"
#include "ipc/url_scope.hpp"
#include "keyring/keyring_request.hpp"

// Builds a fresh router on each input, with three modules sharing one checking handler and a
// keyring module. It dispatches the input as a command from "main" and then runs the raw text
// through the id parser and the URL check.
extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    using namespace tenvo::ipc;
    const std::string_view text(reinterpret_cast<const char*>(data), size);  // NOLINT

    Router router;
    const auto check_arguments = [](Invocation call) {
        if (const auto url = call.args.find("url"); url != call.args.end() && url->is_string()) {
            if (auto checked = check_open_url(url->get_ref<const std::string&>())) {
                const auto& opened = checked.value();
                const bool in_scope = opened.starts_with("http://") || opened.starts_with("https://") ||
                                      opened.starts_with("mailto:") || opened.starts_with("tel:");
                if (!in_scope) std::abort();
            }
        }
        if (const auto p = call.args.find("path"); p != call.args.end() && p->is_string()) {
            // The path operations are called only for crashes; their results are not checked.
            const auto& value = p->get_ref<const std::string&>();
            (void)path::normalize(value);
            (void)path::dirname(value);
            (void)path::basename(value, ".pdf");
            (void)path::extname(value);
            (void)path::resolve(std::vector<std::string>{value, "x"}, "/home");
        }
        // Echoing the arguments back gives each call exactly one answer.
        call.respond.resolve(call.args);
    };
    constexpr auto kOpener = std::to_array<std::string_view>({"open_url", "reveal_item_in_dir"});
    constexpr auto kPath = std::to_array<std::string_view>(
        {"resolve_directory", "resolve", "normalize", "join", "dirname", "extname", "basename", "is_absolute"});
    constexpr auto kProcess = std::to_array<std::string_view>({"restart"});
    constexpr auto kKeyring = std::to_array<std::string_view>({"get", "set", "delete", "status"});
    router.add_module("opener", kOpener, check_arguments);
    router.add_module("path", kPath, check_arguments);
    router.add_module("process", kProcess, check_arguments);
    router.add_module("keyring", kKeyring, [](Invocation call) {
        auto request = tenvo::keyring::parse_keyring_request(call.id.command, call.args);
        // A rejected request is passed back with its error. Only a parsed request goes on to the
        // checks below.
        if (!request) {
            call.respond.reject(std::move(request).error());
            return;
        }
        // A parsed SetSecret with a key that valid_key refuses, or a value longer than
        // kMaxValueBytes, means the parser let through something it should not, so the run aborts.
        if (const auto* set = std::get_if<tenvo::keyring::SetSecret>(&request.value())) {
            if (!tenvo::keyring::valid_key(set->key) || set->value.size() > tenvo::keyring::kMaxValueBytes)
                std::abort();
        }
        call.respond.resolve(true);
    });
    int answers = 0;
    router.dispatch("main", text, Responder([&](tenvo::Result<Json> result) {
                        ++answers;
                        if (result) (void)to_json_text(result.value());
                    }));
    // Zero answers or more than one both count as failures, whatever the input.
    if (answers != 1) std::abort();

    (void)parse_command_id(text);
    if (auto checked = check_open_url(text)) {
        for (const char c : checked.value()) {
            // Every byte of an accepted URL must lie between 0x21 and 0x7e. Where char is signed,
            // bytes of 0x80 and up are negative and are caught by the first test.
            if (c <= ' ' || c >= 0x7f) std::abort();
        }
    }
    return 0;
}
