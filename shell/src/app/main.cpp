// Start-up: the environment, the toolkit, the early modules, the context built on its own
// thread, the window, the update module once the loop runs, the loop, and the end. Exit status
// 0 after a normal end, 101 after a fatal start-up or run error.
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
#include "ipc/router.hpp"
#include "keyring/secret_store.hpp"
#include "modules/modules.hpp"
#include "util/background.hpp"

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
    catalogue::AssetServer assets;
};

Result<ShellContext> build_context() {
    auto catalogue = catalogue::Catalogue::open(catalogue::embedded_image());
    if (!catalogue)
        return Error{app::StartErrc::kCatalogueDamaged,
                     "the asset catalogue is damaged: " + catalogue.error().message()};
    return ShellContext{
        app::updater_config(),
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

// The DMA-BUF renderer is off unless the user set the variable, to whatever value.
void set_renderer_environment() {
    if (const auto value = app::dmabuf_value_for(g_getenv(app::kDmabufVariable.data()))) {
        g_setenv(app::kDmabufVariable.data(), value->data(), TRUE);
    }
}

bool start_toolkit(int& argc, char**& argv) {
    const std::string program(app::kIdentifier);
    g_set_prgname(program.c_str());
    const std::string product(app::kProductName);
    g_set_application_name(product.c_str());
    if (gtk_init_check(&argc, &argv) == FALSE) return false;
    gtk_window_set_default_icon_name(program.c_str());
    return true;
}

// What lives from the toolkit's start to the end of the loop. The keyring and the background
// work outlive the router's use of them; whatever they still have under way at the end is
// cancelled.
struct Application {
    std::unique_ptr<keyring::SecretStore> secrets = keyring::SecretStore::create(std::string(build_config::kApiOrigin));
    std::unique_ptr<BackgroundWork> work = BackgroundWork::create();
    ipc::Router router;
    modules::ShellHost host;
    Ending ending = Ending::closed;
    std::string fatal_error;
};

// The opener, the process module and the keyring (the shell's own addition) answer from the
// first page on.
void register_early_modules(Application& app) {
    app.host.work = app.work.get();
    app.host.request_restart = [&app] {
        app.ending = Ending::restart;
        gtk_main_quit();
    };
    modules::register_opener(app.router, app.host);
    modules::register_process(app.router, app.host);
    modules::register_keyring(app.router, *app.secrets);
}

// The configuration and the catalogue, on an 8 MiB stack.
std::optional<ShellContext> build_context_or_report() {
    auto context = app::run_with_large_stack<ShellContext>(&build_context);
    if (context) return std::move(context).value();
    if (context.error().is(app::StartErrc::kNoThread)) {
        std::fprintf(stderr, "%s\n", context.error().message().c_str());
    } else {
        std::fprintf(stderr, "the generated context panicked during creation: %s\n", context.error().message().c_str());
    }
    return std::nullopt;
}

// The window, which starts loading the client.
Result<std::unique_ptr<app::ShellWindow>> open_window(Application& app, const ShellContext& context) {
    auto window = app::ShellWindow::create(app::ShellWindowOptions{
        .record = app::kMainWindow,
        .assets = context.assets,
        .router = app.router,
        .automation = automation_requested(),
        .on_closed = [] { gtk_main_quit(); },
        .open_externally =
            [&app](const std::string& url) {
                modules::open_with_desktop(app.host, url, [url](const Result<void>& opened) {
                    if (!opened) g_message("could not open %s: %s", url.c_str(), opened.error().message().c_str());
                });
            },
    });
    if (!window) return window;
    app.host.window = window->get();
    window.value()->load_start_page();
    return window;
}

// The update module, once the loop runs so the first page is not held up by it. A
// configuration that cannot serve updates ends the loop as a fatal error.
struct UpdaterSetup {
    Application& app;
    const app::UpdaterConfig& config;
    modules::UpdaterHost host;
};

void register_updater_when_idle(UpdaterSetup& setup) {
    g_idle_add_full(
        G_PRIORITY_HIGH_IDLE,
        +[](gpointer data) -> gboolean {
            auto* s = static_cast<UpdaterSetup*>(data);
            auto registered = modules::register_updater(s->app.router, s->config, s->host);
            if (!registered) {
                s->app.fatal_error = registered.error().message();
                s->app.ending = Ending::fatal;
                gtk_main_quit();
            }
            return G_SOURCE_REMOVE;
        },
        &setup, nullptr);
}

// An interrupt or a termination request ends the loop like closing the window, so the web
// engine can finish writing what the client stored.
void end_loop_on_signals() {
    for (const int signal : {SIGINT, SIGTERM, SIGHUP}) {
        g_unix_signal_add(
            signal,
            +[](gpointer /*data*/) -> gboolean {
                gtk_main_quit();
                return G_SOURCE_CONTINUE;
            },
            nullptr);
    }
}

// After the loop: background work is cancelled and waited for (a download in progress removes
// its partial file), the window goes, then the process ends or starts afresh.
int finish(Application& app, std::unique_ptr<app::ShellWindow> window, const LaunchRecord& launch) {
    app.work->cancel_and_wait();
    app.host.window = nullptr;
    window.reset();
    if (app.ending == Ending::fatal) {
        std::fprintf(stderr, "Failed to setup app: %s\n", app.fatal_error.c_str());
        return kFatal;
    }
    if (app.ending == Ending::restart) {
        settle_briefly();
        const auto failure = launch.exec();
        std::fprintf(stderr, "error while running tenvo application: %s\n", failure.c_str());
        return kFatal;
    }
    return 0;
}

int run(int argc, char** argv) {
    const LaunchRecord launch(argc, argv);
    app::tune_allocator_for_serving();
    set_renderer_environment();
    if (!start_toolkit(argc, argv)) {
        std::fprintf(stderr, "error while running tenvo application: cannot open the display\n");
        return kFatal;
    }

    Application app;
    register_early_modules(app);
    auto context = build_context_or_report();
    if (!context) return kFatal;
    modules::register_builtin_modules(app.router, app.host);
    auto window = open_window(app, *context);
    if (!window) {
        std::fprintf(stderr, "error while running tenvo application: %s\n", window.error().message().c_str());
        return kFatal;
    }

    UpdaterSetup setup{app, context->updater,
                       modules::UpdaterHost{
                           .deliver =
                               [&app](std::uint32_t callback, const ipc::Json& payload) {
                                   if (app.host.window != nullptr) app.host.window->deliver(callback, payload);
                               },
                           .executable = launch.executable(),
                           .work_dir = modules::default_update_work_dir(),
                           .work = app.work.get(),
                       }};
    register_updater_when_idle(setup);
    end_loop_on_signals();

    gtk_main();
    return finish(app, std::move(window).value(), launch);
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
