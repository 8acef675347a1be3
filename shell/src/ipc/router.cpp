#include "ipc/router.hpp"

#include "ipc/grants.hpp"

namespace tenvo::ipc {

Responder::~Responder() {
    if (sink_) answer(Error{"the command ended without an answer"});
}

Responder& Responder::operator=(Responder&& other) noexcept {
    if (this != &other) {
        if (sink_) answer(Error{"the command ended without an answer"});
        sink_ = std::exchange(other.sink_, nullptr);
    }
    return *this;
}

void Responder::answer(Result<Json> result) {
    if (!sink_) return;
    auto sink = std::move(sink_);
    sink_ = nullptr;
    sink(std::move(result));
}

std::string unknown_command(const CommandId& id) {
    return "unknown command " + id.text();
}

void Router::add_module(std::string name, ModuleHandler handler) {
    modules_.insert_or_assign(std::move(name), std::move(handler));
}

void Router::dispatch(std::string_view window, std::string_view message, Responder respond) const {
    auto request = parse_request(message);
    if (!request) {
        respond.reject(request.error());
        return;
    }
    auto& [id, args] = request.value();
    if (!is_granted(window, id.module, id.command)) {
        respond.reject(id.text() + " is not allowed in window \"" + std::string(window) + "\"");
        return;
    }
    const auto module = modules_.find(id.module);
    if (module == modules_.end()) {
        respond.reject(unknown_command(id));
        return;
    }
    module->second(Invocation{std::string(window), std::move(id), std::move(args), std::move(respond)});
}

}  // namespace tenvo::ipc
