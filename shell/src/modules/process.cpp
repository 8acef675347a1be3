// plugin:process: restart only. Exit is not granted; a page never ends the program.
#include <glib.h>

#include "modules/modules.hpp"

namespace tenvo::modules {

void register_process(ipc::Router& router, ShellHost& host) {
    router.add_module("process", [&host](ipc::Invocation call) {
        if (call.id.command != "restart") {
            call.respond.reject(ipc::unknown_command(call.id));
            return;
        }
        if (!g_file_test("/proc/self/exe", G_FILE_TEST_IS_EXECUTABLE) || !host.request_restart) {
            call.respond.reject("restart failed: the executable cannot be started again");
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
    });
}

}  // namespace tenvo::modules
