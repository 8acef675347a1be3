/*
 * Answers the web view's custom-scheme requests without blocking the main thread. on_request packs
 * the asset server and the request URI into a Job, attaches it to a GTask bound to the request and
 * the handler's cancellable, and runs serve_in_worker on a GIO worker thread. When the task
 * completes, finish_on_main runs back on the main thread. It turns the catalogue response into
 * either an error or a WebKit response with headers, and finishes the request. The task owns the
 * Job and frees it with itself, so the response body stays alive until finish_on_main moves it
 * out.
 */
#include "app/scheme_handler.hpp"

#include <gio/gio.h>
#include <libsoup/soup.h>

#include <memory>
#include <string>

#include "app/app_config.hpp"
#include "util/gobject_ptr.hpp"

namespace tenvo::app {
namespace {

// The worker writes response and the completion callback reads it afterwards, so the two threads
// never touch it at the same time.
struct Job {
    const catalogue::AssetServer* server;
    std::string uri;
    catalogue::Response response;
};

// The worker always reports success, so a missing or failed asset travels in the response's status
// rather than as a task error.
void serve_in_worker(GTask* task, gpointer /*source*/, gpointer data, GCancellable* /*cancellable*/) {
    auto* job = static_cast<Job*>(data);
    job->response = job->server->serve(job->uri);
    g_task_return_boolean(task, TRUE);
}

// The body moves to the heap so its storage can back the GBytes without a copy. The free function
// deletes the vector when the last GBytes reference drops, which can be after the Job is gone.
GBytesPtr take_bytes(std::vector<std::uint8_t>&& body) {
    auto* owned = new std::vector<std::uint8_t>(std::move(body));
    return GBytesPtr(g_bytes_new_with_free_func(
        owned->data(), owned->size(), [](gpointer p) { delete static_cast<std::vector<std::uint8_t>*>(p); }, owned));
}

void finish_on_main(GObject* source, GAsyncResult* result, gpointer /*user_data*/) {
    auto* request = WEBKIT_URI_SCHEME_REQUEST(source);
    GError* raw = nullptr;
    // The worker always returns TRUE, so a false result here means the task's cancellable was
    // cancelled, for example by the handler's destructor. The error is still finished on the
    // request and freed by the smart pointer.
    if (g_task_propagate_boolean(G_TASK(result), &raw) == FALSE) {
        const GErrorPtr cancelled(raw);
        webkit_uri_scheme_request_finish_error(request, cancelled.get());
        return;
    }
    auto* job = static_cast<Job*>(g_task_get_task_data(G_TASK(result)));
    auto& response = job->response;
    // Any status other than 200 is reported as G_IO_ERROR_NOT_FOUND carrying the catalogue's
    // message, whatever the real status was.
    if (response.status != 200) {
        GErrorPtr error(g_error_new_literal(G_IO_ERROR, G_IO_ERROR_NOT_FOUND, response.error.c_str()));
        webkit_uri_scheme_request_finish_error(request, error.get());
        return;
    }
    // The length is taken before the body is moved out, because the moved-from vector can no
    // longer be relied on for its size.
    const auto length = static_cast<gint64>(response.body.size());
    const GBytesPtr bytes = take_bytes(std::move(response.body));
    const auto stream = adopt(g_memory_input_stream_new_from_bytes(bytes.get()));
    const auto answer = adopt(webkit_uri_scheme_response_new(stream.get(), length));
    const std::string content_type(response.content_type);
    webkit_uri_scheme_response_set_status(answer.get(), 200, nullptr);
    webkit_uri_scheme_response_set_content_type(answer.get(), content_type.c_str());
    // The content type is set on the response and also as a raw header. The allowed origin is
    // always sent, and the security policy only when the catalogue supplied one.
    SoupMessageHeaders* headers = soup_message_headers_new(SOUP_MESSAGE_HEADERS_RESPONSE);
    soup_message_headers_append(headers, "Content-Type", content_type.c_str());
    soup_message_headers_append(headers, "Access-Control-Allow-Origin", response.allow_origin.c_str());
    if (!response.content_security_policy.empty()) {
        soup_message_headers_append(headers, "Content-Security-Policy", response.content_security_policy.c_str());
    }
    webkit_uri_scheme_response_set_http_headers(answer.get(), headers);  // takes the headers
    webkit_uri_scheme_request_finish_with_response(request, answer.get());
}

}  // namespace

// The scheme is registered with this handler as user data and no destroy function, so WebKit never
// frees the handler; it must stay alive while the context can still route requests to it.
void SchemeHandler::attach(WebKitWebContext* context) {
    const std::string scheme(kScheme);
    WebKitSecurityManager* security = webkit_web_context_get_security_manager(context);
    webkit_security_manager_register_uri_scheme_as_secure(security, scheme.c_str());
    webkit_security_manager_register_uri_scheme_as_cors_enabled(security, scheme.c_str());
    webkit_web_context_register_uri_scheme(context, scheme.c_str(), &SchemeHandler::on_request, this, nullptr);
}

void SchemeHandler::on_request(WebKitURISchemeRequest* request, gpointer self) {
    auto* handler = static_cast<SchemeHandler*>(self);
    // The Job points at the handler's server_, so the server has to outlive every task that is
    // still running.
    auto job = std::make_unique<Job>(Job{&handler->server_, webkit_uri_scheme_request_get_uri(request), {}});
    // The request is the task's source object, which is how finish_on_main gets it back. The
    // handler's cancellable ties every pending task to the handler's lifetime.
    const auto task = adopt(g_task_new(request, handler->cancellable_.get(), &finish_on_main, nullptr));
    // After release the task owns the Job and deletes it when the task is finalized. The local
    // reference can drop at scope end because a running GTask keeps itself alive.
    g_task_set_task_data(task.get(), job.release(), [](gpointer p) { delete static_cast<Job*>(p); });
    g_task_run_in_thread(task.get(), &serve_in_worker);
}

}  // namespace tenvo::app
