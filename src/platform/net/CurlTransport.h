/// Carries HTTP requests over the network with libcurl's multi interface, on the event loop's thread.
#pragma once

#include <map>
#include <memory>

#include "platform/core/EventLoop.h"
#include "platform/net/HttpClient.h"

namespace platform {

class CurlTransport final : public IoSource, public HttpTransport {
public:
    /// A longer answer fails the request instead of filling the memory.
    static constexpr std::size_t MAX_BODY_SIZE = std::size_t{64} << 20;

    CurlTransport();
    ~CurlTransport() override;

    void start(HttpRequestId id, const HttpRequest& request, HttpCallback done) override;
    void cancel(HttpRequestId id) override;
    HttpProgress progress(HttpRequestId id) const override;

    bool isBusy() const override;
    void poll(Milliseconds patience) override;

private:
    class Transfer;

    bool reportFinished();

    void* _multi;
    std::map<HttpRequestId, std::unique_ptr<Transfer>> _transfers;
};

}  // namespace platform
