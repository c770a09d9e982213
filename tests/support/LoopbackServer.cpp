/*
 * Runs an HTTP server on its own thread and passes GET and POST requests to the handler. The
 * constructor returns only once the server is running, so its address can be used at once.
 */
#include "support/LoopbackServer.h"

#include <httplib.h>

#include <thread>

namespace support {

struct LoopbackServer::Running {
    httplib::Server server;
    int port = 0;
    std::thread thread;
};

LoopbackServer::LoopbackServer(Handler handler) : _running(std::make_unique<Running>()) {
    const auto serve = [handler = std::move(handler)](const httplib::Request& request, httplib::Response& response) {
        const auto answer = handler({request.target, request.body, request.get_header_value("Content-Type")});
        // Whole-number division picks out the statuses 300 to 399, such as 302.
        if (answer.status / 100 == 3) return response.set_redirect(answer.body, answer.status);
        response.status = answer.status;
        response.set_content(answer.body, "application/octet-stream");
    };
    httplib::Server& server = _running->server;
    server.Get(".*", serve).Post(".*", serve).set_keep_alive_max_count(1);
    // Binding before the thread starts makes the port known to address without any locking.
    _running->port = server.bind_to_any_port("127.0.0.1");
    _running->thread = std::thread([&server] { server.listen_after_bind(); });
    while (!server.is_running()) std::this_thread::yield();
}

LoopbackServer::~LoopbackServer() {
    // Stopping ends the listening loop; without it the join would wait for ever.
    _running->server.stop();
    _running->thread.join();
}

std::string LoopbackServer::address() const {
    return "http://127.0.0.1:" + std::to_string(_running->port);
}

}  // namespace support
