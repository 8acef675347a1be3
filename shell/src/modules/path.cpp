// plugin:path: the user's folders by name and path arithmetic on strings.
#include <glib.h>
#include <unistd.h>

#include <array>
#include <string>
#include <vector>

#include "app/app_config.hpp"
#include "ipc/path_ops.hpp"
#include "modules/args.hpp"
#include "modules/modules.hpp"

namespace tenvo::modules {
namespace {

namespace path = ipc::path;
using ipc::Invocation;

// Uses a 4096-byte buffer. If getcwd fails, for example because the path is longer or the
// directory was removed, it falls back to the home directory.
std::string current_directory() {
    std::vector<char> buffer(4096);
    if (getcwd(buffer.data(), buffer.size()) == nullptr) return g_get_home_dir();
    return buffer.data();
}

// The directories `resolve_directory` knows, by name.
Result<std::string> directory_named(std::string_view name) {
    // The app* names append this identifier to the user's base directories.
    const std::string app_id(app::kIdentifier);
    // An unset user folder rejects as unavailable, which the page can tell apart from an unknown
    // name.
    const auto special = [](GUserDirectory which) -> Result<std::string> {
        const gchar* dir = g_get_user_special_dir(which);
        if (dir == nullptr) return Error{ipc::CommandErrc::kUnavailable, "the desktop defines no such folder"};
        return std::string(dir);
    };
    if (name == "home") return std::string(g_get_home_dir());
    if (name == "temp") return std::string(g_get_tmp_dir());
    if (name == "cache") return std::string(g_get_user_cache_dir());
    if (name == "config") return std::string(g_get_user_config_dir());
    // Pairs of names share one directory here, as appData and appLocalData do below.
    if (name == "data" || name == "localData") return std::string(g_get_user_data_dir());
    if (name == "runtime") return std::string(g_get_user_runtime_dir());
    if (name == "appCache") return std::string(g_get_user_cache_dir()) + "/" + app_id;
    if (name == "appConfig") return std::string(g_get_user_config_dir()) + "/" + app_id;
    if (name == "appData" || name == "appLocalData") return std::string(g_get_user_data_dir()) + "/" + app_id;
    // Gives "<data dir>/<identifier>/logs". The folder is only named, never created.
    if (name == "appLog") return std::string(g_get_user_data_dir()) + "/" + app_id + "/logs";
    if (name == "desktop") return special(G_USER_DIRECTORY_DESKTOP);
    if (name == "document") return special(G_USER_DIRECTORY_DOCUMENTS);
    if (name == "download") return special(G_USER_DIRECTORY_DOWNLOAD);
    if (name == "audio") return special(G_USER_DIRECTORY_MUSIC);
    if (name == "picture") return special(G_USER_DIRECTORY_PICTURES);
    if (name == "public") return special(G_USER_DIRECTORY_PUBLIC_SHARE);
    if (name == "template") return special(G_USER_DIRECTORY_TEMPLATES);
    if (name == "video") return special(G_USER_DIRECTORY_VIDEOS);
    // Matching is exact and case-sensitive, so "Home" is rejected as unknown.
    return Error{ipc::CommandErrc::kBadArgument, "unknown directory \"" + std::string(name) + "\""};
}

// Joins the named base directory with the optional `path` argument. An absent `path` is passed as
// an empty part.
void resolve_directory(ipc::NoContext& /*unused*/, Invocation call) {
    const auto* name = string_arg(call.args, "directory");
    if (name == nullptr) return reject_missing(call, "`directory` (a string)");
    auto dir = directory_named(*name);
    if (!dir) return call.respond.reject(std::move(dir).error());
    const auto* sub = string_arg(call.args, "path");
    const std::vector<std::string> parts{dir.value(), sub != nullptr ? *sub : ""};
    call.respond.resolve(path::join(parts));
}

// Relative parts resolve against the process's current directory, which is read anew on each call.
void resolve(ipc::NoContext& /*unused*/, Invocation call) {
    std::vector<std::string> parts;
    if (!string_list_arg(call.args, "paths", parts)) return reject_missing(call, "`paths` (strings)");
    call.respond.resolve(path::resolve(parts, current_directory()));
}

void join(ipc::NoContext& /*unused*/, Invocation call) {
    std::vector<std::string> parts;
    if (!string_list_arg(call.args, "paths", parts)) return reject_missing(call, "`paths` (strings)");
    call.respond.resolve(path::join(parts));
}

// The commands over one `path` argument.
template <auto operation>
void on_path(ipc::NoContext& /*unused*/, Invocation call) {
    // Each single-path command sends `operation`'s result back as is. A missing `path` rejects
    // before the operation runs.
    const auto* given = string_arg(call.args, "path");
    if (given == nullptr) return reject_missing(call, "`path` (a string)");
    call.respond.resolve(operation(*given));
}

void basename(ipc::NoContext& /*unused*/, Invocation call) {
    const auto* given = string_arg(call.args, "path");
    if (given == nullptr) return reject_missing(call, "`path` (a string)");
    // `ext` is optional; without it an empty string is passed.
    const auto* ext = string_arg(call.args, "ext");
    call.respond.resolve(path::basename(*given, ext != nullptr ? *ext : ""));
}

// normalize, dirname, extname and is_absolute share the on_path handler, each with its own
// operation.
constexpr auto kCommands = std::to_array<ipc::Command<ipc::NoContext>>({
    {"resolve_directory", &resolve_directory},
    {"resolve", &resolve},
    {"normalize", &on_path<&path::normalize>},
    {"join", &join},
    {"dirname", &on_path<&path::dirname>},
    {"extname", &on_path<&path::extname>},
    {"basename", &basename},
    {"is_absolute", &on_path<&path::is_absolute>},
});
static_assert(ipc::unique_names(kCommands));

}  // namespace

void register_path(ipc::Router& router) {
    // The path commands need no shell state, so an empty context is registered.
    router.add_module("path", kCommands, std::make_shared<ipc::NoContext>());
}

}  // namespace tenvo::modules
