/*
 * Routes command messages to registered handlers. A Responder guarantees one answer per request:
 * answering consumes its sink, and destroying or overwriting an unanswered one sends kNoAnswer.
 * The router maps module to command to handler. dispatch parses the message, refuses absent
 * modules as unknown, and refuses unregistered commands or other windows as not allowed. Otherwise
 * it passes the handler an Invocation that owns the responder.
 */
#include "ipc/router.hpp"

#include "ipc/grants.hpp"

namespace tenvo::ipc {

Responder::~Responder() {
    if (sink_) answer(Error{CommandErrc::kNoAnswer, "the command ended without an answer"});
}

Responder& Responder::operator=(Responder&& other) noexcept {
    if (this != &other) {
        // The request being overwritten gets its no-answer error before it takes the other's sink.
        if (sink_) answer(Error{CommandErrc::kNoAnswer, "the command ended without an answer"});
        sink_ = std::exchange(other.sink_, nullptr);
    }
    return *this;
}

void Responder::answer(Result<Json> result) {
    if (!sink_) return;
    // The sink is taken out and cleared before it is called, so an answer made from inside the
    // sink finds no sink and returns. The explicit nullptr is needed because a moved-from
    // std::function is not guaranteed to be empty.
    auto sink = std::move(sink_);
    sink_ = nullptr;
    sink(std::move(result));
}

std::string unknown_command(const CommandId& id) {
    return "unknown command " + id.text();
}

// The one handler is copied into every listed command.
void Router::add_module(std::string_view module, std::span<const std::string_view> commands, const Handler& handler) {
    for (const auto command : commands) add_command(module, command, handler);
}

void Router::add_command(std::string_view module, std::string_view command, Handler handler) {
    auto found = modules_.find(module);
    if (found == modules_.end()) found = modules_.emplace(std::string(module), Handlers{}).first;
    // Registering the same command again replaces its handler.
    found->second.insert_or_assign(std::string(command), std::move(handler));
}

const Handler* Router::find(std::string_view module, std::string_view command) const noexcept {
    const auto commands = modules_.find(module);
    if (commands == modules_.end()) return nullptr;
    const auto handler = commands->second.find(command);
    return handler != commands->second.end() ? &handler->second : nullptr;
}

bool Router::is_granted(std::string_view window, std::string_view module, std::string_view command) const noexcept {
    // A grant is exactly a registration, and only the main window holds any.
    return window == kMainWindow && find(module, command) != nullptr;
}

std::vector<CommandId> Router::granted_commands() const {
    std::vector<CommandId> granted;
    for (const auto& [module, commands] : modules_) {
        for (const auto& [command, handler] : commands) granted.push_back(CommandId{module, command});
    }
    return granted;
}

void Router::dispatch(std::string_view window, std::string_view message, Responder respond) const {
    auto request = parse_request(message);
    if (!request) {
        respond.reject(std::move(request).error());
        return;
    }
    auto& [id, args] = request.value();
    // This check comes before the lookup, so absent modules read as unknown in the main window; in
    // other windows they fall through to not allowed.
    if (window == kMainWindow && is_absent_module(id.module)) {
        respond.reject(CommandErrc::kUnknownCommand, unknown_command(id));
        return;
    }
    const Handler* handler = find(id.module, id.command);
    // An unregistered command is reported as not allowed, not as unknown.
    if (handler == nullptr || window != kMainWindow) {
        respond.reject(CommandErrc::kNotAllowed,
                       id.text() + " is not allowed in window \"" + std::string(window) + "\"");
        return;
    }
    (*handler)(Invocation{std::string(window), std::move(id), std::move(args), std::move(respond)});
}

}  // namespace tenvo::ipc
