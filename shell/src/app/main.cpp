// Start-up: the environment, the context built on its own thread, the window, the loop, and
// the update module once the loop runs. Exit status 0 after a normal end, 101 after a fatal
// start-up or run error.
#include <glib-unix.h>
#include <gtk/gtk.h>
#include <unistd.h>
#include <csignal>

#include <cstdio>
#include <cstdlib>
#include <exception>
#include <filesystem>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "app/app_config.hpp"
#include "app/memory_tuning.hpp"
#include "app/shell_window.hpp"
#include "app/startup.hpp"
#include "build_config.hpp"
#include "catalogue/embedded.hpp"
#include "catalogue/request.hpp"
#include "ipc/grants.hpp"
#include "ipc/router.hpp"
#include "keyring/secret_store.hpp"
#include "modules/modules.hpp"

extern char** environ;  // NOLINT(readability-redundant-declaration)

namespace {

using namespace tenvo;

constexpr int kFatal = 101;

void log_miss(std::string_view key) {
    g_debug("asset miss: %.*s", static_cast<int>(key.size()), key.data());
}

// What the configuration thread builds.
struct ShellContext {
    app::UpdaterConfig updater;
    std::span<const ipc::Grant> grants;
    catalogue::AssetServer assets;
};

Result<ShellContext> build_context() {
    auto catalogue = catalogue::Catalogue::open(catalogue::embedded_image());
    if (!catalogue) return Error{"the asset catalogue is damaged: " + catalogue.error()};
    return ShellContext{
        app::updater_config(),
        ipc::granted_commands(),
        catalogue::AssetServer(std::move(catalogue).value(), catalogue::Policy::parse(app::content_security_policy()),
                               std::string(app::kOrigin), &log_miss),
    };
}

// A copy of argv and of the environment as the process received them, to start afresh with.
class LaunchRecord {
public:
    LaunchRecord(int argc, char** argv) {
        for (int i = 0; i < argc; ++i) arguments_.emplace_back(argv[i]);             // NOLINT
        for (char** e = environ; *e != nullptr; ++e) environment_.emplace_back(*e);  // NOLINT
        std::error_code error;
        executable_ = std::filesystem::read_symlink("/proc/self/exe", error);
    }

    // The path this process was started from; an installed update replaces the file there.
    [[nodiscard]] const std::filesystem::path& executable() const { return executable_; }

    // Replaces this process with a fresh start of the same executable. Returns only on failure.
    [[nodiscard]] std::string exec() const {
        std::vector<char*> argv;
        for (const auto& a : arguments_) argv.push_back(const_cast<char*>(a.c_str()));  // NOLINT
        argv.push_back(nullptr);
        std::vector<char*> envp;
        for (const auto& e : environment_) envp.push_back(const_cast<char*>(e.c_str()));  // NOLINT
        envp.push_back(nullptr);
        // Nothing this process opened may leak into the new one.
        close_range(3, ~0U, CLOSE_RANGE_CLOEXEC);
        // The path, not /proc/self/exe: after an update was installed that link still names the
        // old, replaced file, and the new version has to run.
        if (!executable_.empty()) execve(executable_.c_str(), argv.data(), envp.data());
        execve("/proc/self/exe", argv.data(), envp.data());
        return std::string("cannot start the executable again: ") + g_strerror(errno);
    }

private:
    std::vector<std::string> arguments_;
    std::vector<std::string> environment_;
    std::filesystem::path executable_;
};

enum class Ending { closed, restart, fatal };

// Lets the web processes see their connection close and settle before the process image goes.
void settle_briefly() {
    const gint64 until = g_get_monotonic_time() + 300'000;
    while (g_get_monotonic_time() < until) {
        if (g_main_context_iteration(nullptr, FALSE) == FALSE) g_usleep(10'000);
    }
}

bool automation_requested() {
    const gchar* value = g_getenv("TENVO_AUTOMATION");
    return value != nullptr && std::string_view(value) == "1";
}

int run(int argc, char** argv) {
    const LaunchRecord launch(argc, argv);
    app::tune_allocator_for_serving();

    // 1. The DMA-BUF renderer is off unless the user set the variable, to whatever value.
    if (const auto value = app::dmabuf_value_for(g_getenv(app::kDmabufVariable.data()))) {
        g_setenv(app::kDmabufVariable.data(), value->data(), TRUE);
    }

    // 2. The toolkit.
    const std::string program(app::kIdentifier);
    g_set_prgname(program.c_str());
    const std::string product(app::kProductName);
    g_set_application_name(product.c_str());
    if (gtk_init_check(&argc, &argv) == FALSE) {
        std::fprintf(stderr, "error while running tenvo application: cannot open the display\n");
        return kFatal;
    }
    gtk_window_set_default_icon_name(program.c_str());

    // 3. The opener and the process module, then the keyring (the shell's own addition). The
    // keyring outlives the router and the window; whatever it still has under way at the end is
    // cancelled.
    const auto secrets = keyring::SecretStore::create(std::string(build_config::kApiOrigin));
    ipc::Router router;
    modules::ShellHost host;
    Ending ending = Ending::closed;
    host.request_restart = [&ending] {
        ending = Ending::restart;
        gtk_main_quit();
    };
    modules::register_opener(router, host);
    modules::register_process(router, host);
    modules::register_keyring(router, *secrets);

    // 5. The configuration, the permission set and the catalogue, on an 8 MiB stack.
    auto context = app::run_with_large_stack<ShellContext>(&build_context);
    if (!context) {
        if (context.error().starts_with("unable to create thread")) {
            std::fprintf(stderr, "%s\n", context.error().c_str());
        } else {
            std::fprintf(stderr, "the generated context panicked during creation: %s\n", context.error().c_str());
        }
        return kFatal;
    }

    // 6. The built-in modules, then the window, which starts loading the client.
    modules::register_builtin_modules(router, host);
    auto window = app::ShellWindow::create(app::ShellWindowOptions{
        .record = app::kMainWindow,
        .assets = context->assets,
        .router = router,
        .automation = automation_requested(),
        .on_closed = [] { gtk_main_quit(); },
        .open_externally =
            [&host](const std::string& url) {
                modules::open_with_desktop(host, url, [url](const Result<bool>& opened) {
                    if (!opened) g_message("could not open %s: %s", url.c_str(), opened.error().c_str());
                });
            },
    });
    if (!window) {
        std::fprintf(stderr, "error while running tenvo application: %s\n", window.error().c_str());
        return kFatal;
    }
    host.window = window->get();
    window.value()->load_start_page();

    // 4 and 8. The setup step runs once the loop is ready: the update module.
    struct Setup {
        ipc::Router& router;
        const app::UpdaterConfig& config;
        modules::UpdaterHost host;
        Ending& ending;
        std::string error;
    } setup{router,
            context->updater,
            modules::UpdaterHost{
                .deliver =
                    [&host](std::uint32_t callback, const ipc::Json& payload) {
                        if (host.window != nullptr) host.window->deliver(callback, payload);
                    },
                .executable = launch.executable(),
                .work_dir = modules::default_update_work_dir(),
            },
            ending,
            {}};
    g_idle_add_full(
        G_PRIORITY_HIGH_IDLE,
        +[](gpointer data) -> gboolean {
            auto* s = static_cast<Setup*>(data);
            auto registered = modules::register_updater(s->router, s->config, s->host);
            if (!registered) {
                s->error = registered.error();
                s->ending = Ending::fatal;
                gtk_main_quit();
            }
            return G_SOURCE_REMOVE;
        },
        &setup, nullptr);

    // An interrupt or a termination request ends the loop like closing the window, so the web
    // engine can finish writing what the client stored.
    for (const int signal : {SIGINT, SIGTERM, SIGHUP}) {
        g_unix_signal_add(
            signal,
            +[](gpointer /*data*/) -> gboolean {
                gtk_main_quit();
                return G_SOURCE_CONTINUE;
            },
            nullptr);
    }

    // 7. The loop, until the window closes or a restart is asked for (9).
    gtk_main();

    host.window = nullptr;
    window.value().reset();
    if (ending == Ending::fatal) {
        std::fprintf(stderr, "Failed to setup app: %s\n", setup.error.c_str());
        return kFatal;
    }
    if (ending == Ending::restart) {
        settle_briefly();
        const auto failure = launch.exec();
        std::fprintf(stderr, "error while running tenvo application: %s\n", failure.c_str());
        return kFatal;
    }
    return 0;
}

}  // namespace

int main(int argc, char** argv) {
    try {
        return run(argc, argv);
    } catch (const std::exception& failure) {
        std::fprintf(stderr, "error while running tenvo application: %s\n", failure.what());
    } catch (...) {
        std::fprintf(stderr, "error while running tenvo application: unknown failure\n");
    }
    return 101;
}
