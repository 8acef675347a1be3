#pragma once
// The command channel's shell side: checks the calling window's grant, finds the module and
// answers exactly once.
#include <functional>
#include <map>
#include <memory>
#include <string>
#include <string_view>
#include <utility>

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
    void reject(std::string message) { answer(Error{std::move(message)}); }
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

// A module answers every command of its name; a command it does not know is answered with
// unknown_command().
using ModuleHandler = std::function<void(Invocation)>;

std::string unknown_command(const CommandId& id);

class Router {
public:
    void add_module(std::string name, ModuleHandler handler);

    // `message` is the channel's text as the page sent it; `window` the label of the window
    // whose web view sent it.
    void dispatch(std::string_view window, std::string_view message, Responder respond) const;

private:
    std::map<std::string, ModuleHandler, std::less<>> modules_;
};

}  // namespace tenvo::ipc
