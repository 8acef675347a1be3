/*
 * Reads a "__CHANNEL__:<id>" argument and numbers the messages a Channel delivers to that
 * callback, ending with a marker whose index is the count sent.
 */
#include "ipc/channel.hpp"

#include <charconv>
#include <string_view>

namespace tenvo::ipc {

std::optional<std::uint32_t> channel_id(const Json& value) {
    constexpr std::string_view kPrefix = "__CHANNEL__:";
    if (!value.is_string()) return std::nullopt;
    const std::string_view text = value.get_ref<const std::string&>();
    if (!text.starts_with(kPrefix)) return std::nullopt;
    const auto digits = text.substr(kPrefix.size());
    // Refusing a leading zero excludes 0 and gives each id one spelling. Ten digits can still
    // exceed 32 bits, which is checked after conversion.
    if (digits.empty() || digits.size() > 10 || digits.front() == '0') return std::nullopt;
    std::uint64_t id = 0;
    const auto [end, error] = std::from_chars(digits.data(), digits.data() + digits.size(), id);
    if (error != std::errc() || end != digits.data() + digits.size() || id > UINT32_MAX) return std::nullopt;
    return static_cast<std::uint32_t>(id);
}

void Channel::send(Json message) {
    if (ended_) return;
    // Post-increment makes the first message index 0, so after n messages next_index_ equals n.
    deliver_(callback_, Json{{"index", next_index_++}, {"message", std::move(message)}});
}

void Channel::end() {
    if (ended_) return;
    ended_ = true;
    deliver_(callback_, Json{{"end", true}, {"index", next_index_}});
}

}  // namespace tenvo::ipc
