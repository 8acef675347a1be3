#pragma once
// A value or an error. Errors cross the GLib main loop as values, never as exceptions.
//
// An error carries a code from its area's enum, which callers decide on, and a message for
// people (logs and the page). Callers never read the message to decide anything.
#include <optional>
#include <ostream>
#include <string>
#include <string_view>
#include <type_traits>
#include <utility>
#include <variant>

namespace tenvo {

// An area's error codes: a scoped enum over int.
template <typename E>
concept ErrorCodeEnum =
    std::is_enum_v<E> && !std::is_convertible_v<E, int> && std::is_same_v<std::underlying_type_t<E>, int>;

namespace detail {
// One distinct address per code enum tells the areas apart without a registry.
template <ErrorCodeEnum E>
inline constexpr char kErrorArea = 0;
}  // namespace detail

class Error {
public:
    template <ErrorCodeEnum E>
    Error(E code, std::string message)
        : area_(&detail::kErrorArea<E>), code_(static_cast<int>(code)), message_(std::move(message)) {}

    // Whether this error is `code` of its area.
    template <ErrorCodeEnum E>
    [[nodiscard]] bool is(E code) const noexcept {
        return area_ == &detail::kErrorArea<E> && code_ == static_cast<int>(code);
    }

    // The code when the error belongs to E's area.
    template <ErrorCodeEnum E>
    [[nodiscard]] std::optional<E> code_in() const noexcept {
        if (area_ != &detail::kErrorArea<E>) return std::nullopt;
        return static_cast<E>(code_);
    }

    [[nodiscard]] const std::string& message() const noexcept { return message_; }

    // The same code, the message led by what was being done.
    [[nodiscard]] Error context(std::string_view doing) const {
        Error out = *this;
        out.message_ = std::string(doing) + ": " + message_;
        return out;
    }

    friend std::ostream& operator<<(std::ostream& out, const Error& error) { return out << error.message_; }

private:
    const char* area_;
    int code_;
    std::string message_;
};

template <typename T>
class [[nodiscard]] Result {
public:
    Result(T value) : state_(std::in_place_index<0>, std::move(value)) {}      // NOLINT(google-explicit-constructor)
    Result(Error error) : state_(std::in_place_index<1>, std::move(error)) {}  // NOLINT(google-explicit-constructor)

    [[nodiscard]] bool ok() const noexcept { return state_.index() == 0; }
    explicit operator bool() const noexcept { return ok(); }

    T& value() & { return std::get<0>(state_); }
    const T& value() const& { return std::get<0>(state_); }
    T&& value() && { return std::get<0>(std::move(state_)); }
    T* operator->() { return &value(); }
    const T* operator->() const { return &value(); }

    [[nodiscard]] const Error& error() const& { return std::get<1>(state_); }
    [[nodiscard]] Error&& error() && { return std::get<1>(std::move(state_)); }

private:
    std::variant<T, Error> state_;
};

// Done, or an error: `return {};` for success.
template <>
class [[nodiscard]] Result<void> {
public:
    Result() = default;
    Result(Error error) : error_(std::move(error)) {}  // NOLINT(google-explicit-constructor)

    [[nodiscard]] bool ok() const noexcept { return !error_.has_value(); }
    explicit operator bool() const noexcept { return ok(); }

    [[nodiscard]] const Error& error() const& { return *error_; }    // NOLINT(bugprone-unchecked-optional-access)
    [[nodiscard]] Error&& error() && { return *std::move(error_); }  // NOLINT(bugprone-unchecked-optional-access)

private:
    std::optional<Error> error_;
};

}  // namespace tenvo

// Evaluates a Result and returns its error from the enclosing function when it failed.
// NOLINTNEXTLINE(cppcoreguidelines-macro-usage): an early return needs the caller's frame.
#define TENVO_TRY(expression)                                  \
    do {                                                       \
        if (auto tenvo_tried_ = (expression); !tenvo_tried_) { \
            return std::move(tenvo_tried_).error();            \
        }                                                      \
    } while (false)
