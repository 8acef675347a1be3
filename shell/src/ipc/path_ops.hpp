#pragma once
// The path module's string operations on POSIX paths. Nothing here touches the file system.
#include <span>
#include <string>
#include <string_view>

namespace tenvo::ipc::path {

bool is_absolute(std::string_view path);
// `.` and `..` resolved, repeated slashes collapsed, no trailing slash (except the root);
// an empty result is `.`.
std::string normalize(std::string_view path);
// The non-empty parts joined with `/`, then normalised.
std::string join(std::span<const std::string> parts);
// The parts applied right to left until one is absolute, on top of `base` (an absolute
// directory), then normalised.
std::string resolve(std::span<const std::string> parts, std::string_view base);
// The path without its last part: `/a/b` → `/a`, `a` → `.`, `/` → `/`.
std::string dirname(std::string_view path);
// The last part, trailing slashes ignored; `suffix` removed when the part ends with it and is
// longer than it.
std::string basename(std::string_view path, std::string_view suffix = {});
// The last part's extension with its dot (`.pdf`), or empty when the part has none or only
// starts with a dot.
std::string extname(std::string_view path);

}  // namespace tenvo::ipc::path
