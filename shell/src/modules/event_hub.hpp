#pragma once
// What the event and app modules share: the page's listeners and the ids handed out for them.
#include <cstdint>
#include <functional>
#include <map>
#include <string>

#include "modules/modules.hpp"

namespace tenvo::modules {

struct EventHub {
    explicit EventHub(const ShellHost& shell) : host(shell) {}

    const ShellHost& host;
    // By event name: listener id → page callback id.
    std::map<std::string, std::map<std::uint32_t, std::uint32_t>, std::less<>> listeners;
    std::uint32_t next_id = 1;
};

void register_event(ipc::Router& router, const std::shared_ptr<EventHub>& hub);
void register_app(ipc::Router& router, const std::shared_ptr<EventHub>& hub);

}  // namespace tenvo::modules
