#pragma once
// The command channel's shell side: checks the calling window's grant, finds the command's
// handler and answers exactly once. A window is granted exactly the commands the modules
// registered, so a grant without a handler cannot exist.
#include <array>
#include <cstddef>
#include <functional>
#include <map>
#include <memory>
#include <span>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

#include "ipc/command.hpp"
#include "util/result.hpp"

namespace tenvo::ipc {

// Answers one call. Move-only; answering twice is ignored, and a responder dropped without an
// answer answers with an error, so a promise in the page never hangs.
class Responder {
public:
    using Sink = std::function<void(Result<Json>)>;

    explicit Responder(Sink sink) : sink_(std::move(sink)) {}
    Responder(Responder&& other) noexcept : sink_(std::exchange(other.sink_, nullptr)) {}
    Responder& operator=(Responder&& other) noexcept;
    Responder(const Responder&) = delete;
    Responder& operator=(const Responder&) = delete;
    ~Responder();

    void resolve(Json value) { answer(std::move(value)); }
    void reject(Error error) { answer(std::move(error)); }
    void reject(CommandErrc code, std::string message) { answer(Error{code, std::move(message)}); }
    void answer(Result<Json> result);

private:
    Sink sink_;
};

struct Invocation {
    std::string window;
    CommandId id;
    Json args;
    Responder respond;
};

// One command of a module and the function that answers it; `Context` is what the module's
// commands share.
template <typename Context>
struct Command {
    std::string_view name;
    void (*answer)(Context& context, Invocation call);
};

// For modules whose commands share nothing.
struct NoContext {};

template <typename Context, std::size_t N>
constexpr bool unique_names(const std::array<Command<Context>, N>& commands) {
    for (std::size_t i = 0; i < N; ++i) {
        for (std::size_t j = i + 1; j < N; ++j) {
            if (commands[i].name == commands[j].name) return false;
        }
    }
    return true;
}

using Handler = std::function<void(Invocation)>;

std::string unknown_command(const CommandId& id);

class Router {
public:
    // A module's table of commands, answered with `context`.
    template <typename Context, std::size_t N>
    void add_module(std::string_view module, const std::array<Command<Context>, N>& commands,
                    std::shared_ptr<Context> context) {
        for (const auto& command : commands) {
            add_command(module, command.name,
                        [answer = command.answer, context](Invocation call) { answer(*context, std::move(call)); });
        }
    }
    // `commands` of a module, all answered by one handler.
    void add_module(std::string_view module, std::span<const std::string_view> commands, const Handler& handler);

    // Whether `window` may call `plugin:<module>|<command>`: the main window may call every
    // command a module registered, and nothing else.
    [[nodiscard]] bool is_granted(std::string_view window, std::string_view module,
                                  std::string_view command) const noexcept;
    // Every command the main window may call.
    [[nodiscard]] std::vector<CommandId> granted_commands() const;

    // `message` is the channel's text as the page sent it; `window` the label of the window
    // whose web view sent it.
    void dispatch(std::string_view window, std::string_view message, Responder respond) const;

private:
    void add_command(std::string_view module, std::string_view command, Handler handler);
    [[nodiscard]] const Handler* find(std::string_view module, std::string_view command) const noexcept;

    using Handlers = std::map<std::string, Handler, std::less<>>;
    std::map<std::string, Handlers, std::less<>> modules_;
};

}  // namespace tenvo::ipc
