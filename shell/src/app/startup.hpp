#pragma once
// The parts of start-up that are not the window: the environment rule and the thread the
// shell's context is built on.
#include <cstddef>
#include <functional>
#include <optional>
#include <string_view>

#include "app/app_errors.hpp"
#include "util/result.hpp"

namespace tenvo::app {

inline constexpr std::string_view kDmabufVariable = "WEBKIT_DISABLE_DMABUF_RENDERER";

// The value to give the variable given its current value (null when unset): "1" when unset,
// otherwise nothing, so any value a user set, even the empty one, stands.
constexpr std::optional<std::string_view> dmabuf_value_for(const char* current) {
    if (current == nullptr) return "1";
    return std::nullopt;
}

inline constexpr std::size_t kContextThreadStack = std::size_t{8} * 1024 * 1024;

// Runs `work` on a new thread with an 8 MiB stack and waits for it. Errors: the thread could
// not be made (StartErrc::kNoThread), or `work` failed (its error).
template <typename T>
Result<T> run_with_large_stack(const std::function<Result<T>()>& work);

// The untyped core of run_with_large_stack.
Result<void> run_on_thread(std::size_t stack_bytes, const std::function<void()>& work);

template <typename T>
Result<T> run_with_large_stack(const std::function<Result<T>()>& work) {
    std::optional<Result<T>> outcome;
    const auto ran = run_on_thread(kContextThreadStack, [&] { outcome.emplace(work()); });
    if (!ran) return std::move(ran).error();
    return std::move(*outcome);
}

}  // namespace tenvo::app
