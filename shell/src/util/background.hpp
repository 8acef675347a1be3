#pragma once
// Work off the main thread as GIO tasks. Every task shares the owner's cancellable, and its
// answer comes back on the main loop; nothing outlives the owner's shutdown.
#include <gio/gio.h>

#include <functional>
#include <memory>
#include <optional>
#include <utility>

#include "util/gobject_ptr.hpp"

namespace tenvo {

class BackgroundWork {
public:
    static std::unique_ptr<BackgroundWork> create() { return std::unique_ptr<BackgroundWork>(new BackgroundWork()); }
    BackgroundWork(const BackgroundWork&) = delete;
    BackgroundWork& operator=(const BackgroundWork&) = delete;
    BackgroundWork(BackgroundWork&&) = delete;
    BackgroundWork& operator=(BackgroundWork&&) = delete;
    // Whatever is still under way is cancelled and waited for.
    ~BackgroundWork() { cancel_and_wait(); }

    // Runs `work` on a worker thread with the shared cancellable, then `done` with its value
    // on the main loop, even when cancelled: the work sees the cancellation and answers.
    template <typename T>
    void run(std::function<T(GCancellable*)> work, std::function<void(T)> done) {
        auto* job = new Job<T>{std::move(work), std::move(done), {}, running_};
        ++*running_;
        const auto task = adopt(g_task_new(nullptr, cancellable_.get(), &Job<T>::finish, job));
        g_task_set_check_cancellable(task.get(), FALSE);
        g_task_set_task_data(task.get(), job, nullptr);
        g_task_run_in_thread(task.get(), &Job<T>::work_in_thread);
    }

    [[nodiscard]] GCancellable* cancellable() const noexcept { return cancellable_.get(); }
    [[nodiscard]] int running() const noexcept { return *running_; }

    // Cancels every task and runs the main loop until each has answered. Later tasks start
    // cancelled.
    void cancel_and_wait() {
        g_cancellable_cancel(cancellable_.get());
        while (*running_ > 0) g_main_context_iteration(nullptr, TRUE);
    }

private:
    BackgroundWork() = default;

    template <typename T>
    struct Job {
        std::function<T(GCancellable*)> work;
        std::function<void(T)> done;
        std::optional<T> value;
        std::shared_ptr<int> running;

        static void work_in_thread(GTask* task, gpointer /*source*/, gpointer data, GCancellable* cancellable) {
            auto* job = static_cast<Job*>(data);
            job->value.emplace(job->work(cancellable));
            g_task_return_boolean(task, TRUE);
        }
        static void finish(GObject* /*source*/, GAsyncResult* /*result*/, gpointer data) {
            const std::unique_ptr<Job> job(static_cast<Job*>(data));
            --*job->running;
            if (job->done && job->value) job->done(std::move(*job->value));
        }
    };

    GObjectPtr<GCancellable> cancellable_ = adopt(g_cancellable_new());
    std::shared_ptr<int> running_ = std::make_shared<int>(0);
};

}  // namespace tenvo
