#pragma once
// The shell's end of a streaming command's channel: the page passes "__CHANNEL__:<id>" in the
// command's arguments, and the shell calls that callback with { index, message } for each
// message, then once with { end: true, index } where index is the number of messages sent.
#include <cstdint>
#include <functional>
#include <optional>

#include "ipc/command.hpp"

namespace tenvo::ipc {

// The callback id a "__CHANNEL__:<id>" argument names (1 to 2^32 - 1), or nothing.
std::optional<std::uint32_t> channel_id(const Json& value);

class Channel {
public:
    using Deliver = std::function<void(std::uint32_t callback, const Json& payload)>;

    Channel(std::uint32_t callback, Deliver deliver) : callback_(callback), deliver_(std::move(deliver)) {}

    // Ignored once ended.
    void send(Json message);
    // Sends the end marker once; later calls do nothing.
    void end();

private:
    std::uint32_t callback_;
    Deliver deliver_;
    std::uint64_t next_index_ = 0;
    bool ended_ = false;
};

}  // namespace tenvo::ipc
