// plugin:keyring: secrets in the desktop's keyring. The shell's own addition to the command set,
// for the refresh tokens the client keeps out of local storage.
#include <array>
#include <memory>
#include <type_traits>
#include <variant>

#include "keyring/keyring_request.hpp"
#include "keyring/secret_store.hpp"
#include "modules/modules.hpp"

namespace tenvo::modules {
namespace {

// A stored or removed secret answers `true`, as the page has always been told.
void answer(const std::shared_ptr<ipc::Responder>& respond, const Result<void>& result) {
    if (result) {
        respond->resolve(true);
    } else {
        respond->reject(result.error());
    }
}

void run(keyring::SecretStore& store, keyring::KeyringRequest request, ipc::Responder responder) {
    auto respond = std::make_shared<ipc::Responder>(std::move(responder));
    std::visit(
        [&](auto& call) {
            using Call = std::decay_t<decltype(call)>;
            if constexpr (std::is_same_v<Call, keyring::GetSecret>) {
                store.lookup(call.key, [respond](const Result<std::optional<std::string>>& found) {
                    if (!found) {
                        respond->reject(found.error());
                    } else if (found.value()) {
                        respond->resolve(*found.value());
                    } else {
                        respond->resolve(nullptr);
                    }
                });
            } else if constexpr (std::is_same_v<Call, keyring::SetSecret>) {
                store.store(call.key, call.value, [respond](const Result<void>& stored) { answer(respond, stored); });
            } else if constexpr (std::is_same_v<Call, keyring::DeleteSecret>) {
                store.remove(call.key, [respond](const Result<void>& removed) { answer(respond, removed); });
            } else {
                store.available([respond](bool available) { respond->resolve({{"available", available}}); });
            }
        },
        request);
}

struct KeyringHost {
    explicit KeyringHost(keyring::SecretStore& secrets) : store(secrets) {}
    keyring::SecretStore& store;
};

// Every keyring command: its arguments are checked before the keyring is asked.
void answer_request(KeyringHost& module, ipc::Invocation call) {
    auto request = keyring::parse_keyring_request(call.id.command, call.args);
    if (!request) {
        call.respond.reject(std::move(request).error());
        return;
    }
    run(module.store, std::move(request).value(), std::move(call.respond));
}

constexpr auto kCommands = std::to_array<ipc::Command<KeyringHost>>({
    {"get", &answer_request},
    {"set", &answer_request},
    {"delete", &answer_request},
    {"status", &answer_request},
});
static_assert(ipc::unique_names(kCommands));

}  // namespace

void register_keyring(ipc::Router& router, keyring::SecretStore& store) {
    router.add_module("keyring", kCommands, std::make_shared<KeyringHost>(store));
}

}  // namespace tenvo::modules
