/*
 * Pure string operations on POSIX paths. normalize does the real work: it splits on '/', drops
 * empty parts and ".", and resolves "..". join and resolve only assemble a string and hand it to
 * normalize.
 */
#include "ipc/path_ops.hpp"

#include <vector>

namespace tenvo::ipc::path {
namespace {

std::string_view strip_trailing_slashes(std::string_view path) {
    while (path.size() > 1 && path.back() == '/') path.remove_suffix(1);
    return path;
}

}  // namespace

bool is_absolute(std::string_view path) {
    return path.starts_with('/');
}

std::string normalize(std::string_view path) {
    const bool absolute = is_absolute(path);
    std::vector<std::string_view> parts;
    std::size_t start = 0;
    // Using `<=` visits the part after the last slash, and start moves past the end afterwards.
    while (start <= path.size()) {
        auto end = path.find('/', start);
        if (end == std::string_view::npos) end = path.size();
        const auto part = path.substr(start, end - start);
        start = end + 1;
        if (part.empty() || part == ".") continue;
        if (part == "..") {
            // ".." removes the previous real part. At the root of an absolute path it is dropped,
            // while in a relative path it is kept. For example, "a/../../b" becomes "../b", and
            // "/../a" becomes "/a".
            if (!parts.empty() && parts.back() != "..") {
                parts.pop_back();
            } else if (!absolute) {
                parts.push_back(part);
            }
            continue;
        }
        parts.push_back(part);
    }
    std::string out = absolute ? "/" : "";
    bool first = true;
    for (const auto part : parts) {
        if (!first) out += '/';
        out += part;
        first = false;
    }
    // An empty result arises from a relative path that cancels out, such as "a/.." giving ".".
    return out.empty() ? "." : out;
}

std::string join(std::span<const std::string> parts) {
    std::string joined;
    for (const auto& part : parts) {
        if (part.empty()) continue;
        if (!joined.empty()) joined += '/';
        joined += part;
    }
    return normalize(joined);
}

std::string resolve(std::span<const std::string> parts, std::string_view base) {
    std::string resolved;
    // Parts are prepended from right to left. For ["/x", "y", "/z", "w"], "w" becomes "/z/w",
    // which is absolute, so the result is "/z/w".
    for (std::size_t i = parts.size(); i-- > 0;) {
        const auto& part = parts[i];
        if (part.empty()) continue;
        resolved = resolved.empty() ? part : std::string(part).append("/").append(resolved);
        if (is_absolute(part)) return normalize(resolved);
    }
    // No part was absolute, so the base is put in front; with no non-empty parts the result is
    // just the normalised base.
    return normalize(resolved.empty() ? std::string(base) : std::string(base) + "/" + resolved);
}

// "/a/b//" gives "/a", "/a" gives "/" because the parent is empty, and "/" stays "/" because
// stripping never removes the last character.
std::string dirname(std::string_view path) {
    if (path.empty()) return ".";
    path = strip_trailing_slashes(path);
    const auto slash = path.rfind('/');
    if (slash == std::string_view::npos) return ".";
    auto parent = strip_trailing_slashes(path.substr(0, slash));
    if (parent.empty()) return "/";
    return std::string(parent);
}

std::string basename(std::string_view path, std::string_view suffix) {
    path = strip_trailing_slashes(path);
    if (path == "/") return "";
    const auto slash = path.rfind('/');
    auto part = slash == std::string_view::npos ? path : path.substr(slash + 1);
    // The part must be longer than the suffix, so basename(".pdf", ".pdf") stays ".pdf".
    if (!suffix.empty() && part.size() > suffix.size() && part.ends_with(suffix)) part.remove_suffix(suffix.size());
    return std::string(part);
}

std::string extname(std::string_view path) {
    const auto part = basename(path);
    const auto dot = part.rfind('.');
    // A dot at position 0 marks a dotfile such as ".bashrc", which has no extension; "a.b.c" gives
    // ".c".
    if (dot == std::string::npos || dot == 0) return "";
    return part.substr(dot);
}

}  // namespace tenvo::ipc::path
