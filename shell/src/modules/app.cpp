// plugin:app: what the page may ask about the application.
#include <webkit2/webkit2.h>

#include <array>
#include <string>

#include "app/app_config.hpp"
#include "modules/event_hub.hpp"

namespace tenvo::modules {
namespace {

using ipc::Invocation;
using ipc::Json;

template <const std::string_view& text>
void answer_text(EventHub& /*hub*/, Invocation call) {
    call.respond.resolve(text);
}

// The shell runs from wherever it was installed; it knows of no package format.
void bundle_type(EventHub& /*hub*/, Invocation call) {
    call.respond.resolve(nullptr);
}

void supports_multiple_windows(EventHub& /*hub*/, Invocation call) {
    call.respond.resolve(false);
}

void shell_version(EventHub& /*hub*/, Invocation call) {
    const std::string webkit = std::to_string(webkit_get_major_version()) + "." +
                               std::to_string(webkit_get_minor_version()) + "." +
                               std::to_string(webkit_get_micro_version());
    call.respond.resolve(Json{{"shell", app::kVersion}, {"webkit", webkit}});
}

// The desktop has no application-level events (such as a back button); listeners are accepted
// and never called.
void register_listener(EventHub& hub, Invocation call) {
    call.respond.resolve(hub.next_id++);
}

void remove_listener(EventHub& /*hub*/, Invocation call) {
    call.respond.resolve(nullptr);
}

constexpr auto kCommands = std::to_array<ipc::Command<EventHub>>({
    {"version", &answer_text<app::kVersion>},
    {"name", &answer_text<app::kProductName>},
    {"identifier", &answer_text<app::kIdentifier>},
    {"bundle_type", &bundle_type},
    {"register_listener", &register_listener},
    {"remove_listener", &remove_listener},
    {"supports_multiple_windows", &supports_multiple_windows},
    {"shell_version", &shell_version},
});
static_assert(ipc::unique_names(kCommands));

}  // namespace

void register_app(ipc::Router& router, const std::shared_ptr<EventHub>& hub) {
    router.add_module("app", kCommands, hub);
}

}  // namespace tenvo::modules
