/*
 * Runs a caller's function on a new POSIX thread with a chosen stack size and blocks until that
 * thread returns, so anything the function captures by reference stays alive for the whole run.
 */
#include "app/startup.hpp"

#include <pthread.h>

namespace tenvo::app {
namespace {

void* run_work(void* work) {
    (*static_cast<const std::function<void()>*>(work))();
    return nullptr;
}

}  // namespace

Result<void> run_on_thread(std::size_t stack_bytes, const std::function<void()>& work) {
    constexpr std::string_view kFailure = "unable to create thread with 8MiB stack";
    pthread_attr_t attributes;
    if (pthread_attr_init(&attributes) != 0) return Error{StartErrc::kNoThread, std::string(kFailure)};
    // If the system refuses this stack size, no thread is started, but the attributes are still
    // destroyed before the error is returned.
    const bool sized = pthread_attr_setstacksize(&attributes, stack_bytes) == 0;
    pthread_t thread{};
    const bool created =
        sized && pthread_create(&thread, &attributes, &run_work, const_cast<std::function<void()>*>(&work)) == 0;
    pthread_attr_destroy(&attributes);
    if (!created) return Error{StartErrc::kNoThread, std::string(kFailure)};
    pthread_join(thread, nullptr);
    return {};
}

}  // namespace tenvo::app
