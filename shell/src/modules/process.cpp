// plugin:process: restart only. Exit is not granted; a page never ends the program.
#include <glib.h>

#include <array>

#include "modules/modules.hpp"

namespace tenvo::modules {
namespace {

struct ProcessHost {
    explicit ProcessHost(ShellHost& shell) : host(shell) {}
    ShellHost& host;
};

void restart(ProcessHost& module, ipc::Invocation call) {
    ShellHost& host = module.host;
    if (!g_file_test("/proc/self/exe", G_FILE_TEST_IS_EXECUTABLE) || !host.request_restart) {
        call.respond.reject(ipc::CommandErrc::kFailed, "restart failed: the executable cannot be started again");
        return;
    }
    call.respond.resolve(nullptr);
    // After this answer has left: the loop ends and main starts the executable afresh.
    g_idle_add_full(
        G_PRIORITY_LOW,
        +[](gpointer data) -> gboolean {
            static_cast<ShellHost*>(data)->request_restart();
            return G_SOURCE_REMOVE;
        },
        &host, nullptr);
}

constexpr auto kCommands = std::to_array<ipc::Command<ProcessHost>>({
    {"restart", &restart},
});

}  // namespace

void register_process(ipc::Router& router, ShellHost& host) {
    router.add_module("process", kCommands, std::make_shared<ProcessHost>(host));
}

}  // namespace tenvo::modules
