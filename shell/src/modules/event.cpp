// plugin:event: events between the page and the shell. The page listens by name and emits to
// its own listeners; the shell's one window is the only target.
#include <glib.h>

#include <algorithm>
#include <array>
#include <cstdint>

#include "app/shell_window.hpp"
#include "modules/args.hpp"
#include "modules/event_hub.hpp"

namespace tenvo::modules {
namespace {

using ipc::Invocation;
using ipc::Json;

// Names are 1 to 128 ASCII letters, digits or '-', '/', ':', '_', '.'; g_ascii_isalnum ignores the
// locale, so "app:ready" passes and "a b" fails.
bool valid_event_name(std::string_view name) {
    if (name.empty() || name.size() > 128) return false;
    return std::all_of(name.begin(), name.end(), [](char c) {
        return g_ascii_isalnum(c) || c == '-' || c == '/' || c == ':' || c == '_' || c == '.';
    });
}

// The call's event name, or null after refusing the call.
const std::string* event_of(Invocation& call) {
    const auto* event = string_arg(call.args, "event");
    if (event != nullptr && valid_event_name(*event)) return event;
    // A missing, a non-string and an invalid event all get the same refusal.
    reject_missing(call, "`event` (letters, digits, '-', '/', ':', '_' or '.')");
    return nullptr;
}

void listen(EventHub& hub, Invocation call) {
    const auto* event = event_of(call);
    if (event == nullptr) return;
    // handler must be an unsigned JSON number from 1 to UINT32_MAX, so the narrowing below keeps
    // its value; 0 and 4294967296 are refused.
    const auto handler = call.args.find("handler");
    if (handler == call.args.end() || !handler->is_number_unsigned() || handler->get<std::uint64_t>() == 0 ||
        handler->get<std::uint64_t>() > UINT32_MAX) {
        return reject_missing(call, "`handler` (a callback id)");
    }
    // Ids come from the hub's counter, which app's register_listener also advances, so the two
    // never hand out the same id.
    const auto id = hub.next_id++;
    hub.listeners[*event][id] = handler->get<std::uint32_t>();
    call.respond.resolve(id);
}

void unlisten(EventHub& hub, Invocation call) {
    const auto* event = event_of(call);
    if (event == nullptr) return;
    const auto id = call.args.find("eventId");
    if (id == call.args.end() || !id->is_number_unsigned()) return reject_missing(call, "`eventId`");
    // An unknown event or id is not an error; an event left without listeners is erased, so the
    // map holds only events that have a listener.
    if (const auto listeners = hub.listeners.find(*event); listeners != hub.listeners.end()) {
        listeners->second.erase(static_cast<std::uint32_t>(id->get<std::uint64_t>()));
        if (listeners->second.empty()) hub.listeners.erase(listeners);
    }
    call.respond.resolve(nullptr);
}

void deliver(EventHub& hub, const std::string& event, Invocation call) {
    const auto payload = call.args.find("payload");
    const auto listeners = hub.listeners.find(event);
    // Without a window nothing is delivered, but the call still resolves.
    if (listeners != hub.listeners.end() && hub.host.window != nullptr) {
        // Each listener gets the event, its own listener id and the payload, which is null when
        // absent.
        for (const auto& [id, callback] : listeners->second) {
            hub.host.window->deliver(
                callback,
                Json{{"event", event}, {"id", id}, {"payload", payload != call.args.end() ? *payload : Json()}});
        }
    }
    call.respond.resolve(nullptr);
}

void emit(EventHub& hub, Invocation call) {
    const auto* event = event_of(call);
    if (event == nullptr) return;
    deliver(hub, *event, std::move(call));
}

void emit_to(EventHub& hub, Invocation call) {
    const auto* event = event_of(call);
    if (event == nullptr) return;
    const auto* target = string_arg(call.args, "target");
    if (target == nullptr) return reject_missing(call, "`target` (a window label)");
    // The only possible target is the shell's one window; any other label resolves with nothing
    // delivered.
    if (hub.host.window == nullptr || *target != hub.host.window->label()) return call.respond.resolve(nullptr);
    deliver(hub, *event, std::move(call));
}

constexpr auto kCommands = std::to_array<ipc::Command<EventHub>>({
    {"listen", &listen},
    {"unlisten", &unlisten},
    {"emit", &emit},
    {"emit_to", &emit_to},
});
// Duplicate command names fail the build here.
static_assert(ipc::unique_names(kCommands));

}  // namespace

// Registers the four commands under "event", all sharing hub.
void register_event(ipc::Router& router, const std::shared_ptr<EventHub>& hub) {
    router.add_module("event", kCommands, hub);
}

}  // namespace tenvo::modules
