/*
 * Runs each request as a Transfer, an easy handle attached to one shared multi handle. start
 * creates the Transfer, and destroying it, by cancel or after its report, takes the handle off
 * again. The transfers advance only inside poll, which calls reportFinished to let libcurl work
 * and to hand finished results to their callbacks. Everything relies on the map owning the
 * transfers: a handle whose Transfer is gone reports nothing.
 */
#include "platform/net/CurlTransport.h"

#include <curl/curl.h>

#include <algorithm>

#include "platform/core/Error.h"

namespace platform {

namespace {

constexpr const char* WEB_SCHEMES = "http,https";
constexpr const char* LOOPBACK_HOSTS = "127.0.0.1,localhost,::1";
constexpr long MAX_REDIRECTS = 5;
constexpr long CONNECT_SECONDS = 20;
// With the speed limit of one byte per second, a transfer that stays below it for this long is
// aborted; a slow but steady download may take any time.
constexpr long STALL_SECONDS = 120;

bool isSecurityFailure(CURLcode code) {
    return code == CURLE_PEER_FAILED_VERIFICATION || code == CURLE_SSL_CONNECT_ERROR ||
           code == CURLE_UNSUPPORTED_PROTOCOL;
}

}  // namespace

/// One request, on the multi handle for as long as it lives.
class CurlTransport::Transfer {
public:
    Transfer(CURLM* multi, const HttpRequest& request, HttpCallback done)
        : _multi(multi), _easy(curl_easy_init()), _done(std::move(done)) {
        if (!_easy) throw Error("cannot start the request to {}", request.url);
        curl_easy_setopt(_easy, CURLOPT_URL, request.url.c_str());
        curl_easy_setopt(_easy, CURLOPT_PROTOCOLS_STR, WEB_SCHEMES);
        // Redirects are held to the same schemes as the first address, so a server cannot lead the
        // request to a file or another protocol.
        curl_easy_setopt(_easy, CURLOPT_REDIR_PROTOCOLS_STR, WEB_SCHEMES);
        curl_easy_setopt(_easy, CURLOPT_FOLLOWLOCATION, 1L);
        curl_easy_setopt(_easy, CURLOPT_MAXREDIRS, MAX_REDIRECTS);
        // Requests to this machine bypass any proxy set in the environment.
        curl_easy_setopt(_easy, CURLOPT_NOPROXY, LOOPBACK_HOSTS);
        curl_easy_setopt(_easy, CURLOPT_CONNECTTIMEOUT, CONNECT_SECONDS);
        curl_easy_setopt(_easy, CURLOPT_LOW_SPEED_LIMIT, 1L);
        curl_easy_setopt(_easy, CURLOPT_LOW_SPEED_TIME, STALL_SECONDS);
        curl_easy_setopt(_easy, CURLOPT_WRITEFUNCTION, &Transfer::append);
        // libcurl keeps this address until the handle is removed, so a Transfer must not move; the
        // map holds it by pointer for that reason.
        curl_easy_setopt(_easy, CURLOPT_WRITEDATA, &_body);
        if (request.body) post(*request.body, request.contentType);
        curl_multi_add_handle(_multi, _easy);
    }

    Transfer(const Transfer&) = delete;
    Transfer& operator=(const Transfer&) = delete;

    // The order matters: the handle leaves the multi handle before it is cleaned up, and the
    // header list, which libcurl does not copy, is freed after its last user.
    ~Transfer() {
        curl_multi_remove_handle(_multi, _easy);
        curl_easy_cleanup(_easy);
        curl_slist_free_all(_headers);
    }

    bool uses(const CURL* easy) const { return easy == _easy; }

    HttpProgress progress() const {
        curl_off_t length = 0;
        curl_easy_getinfo(_easy, CURLINFO_CONTENT_LENGTH_DOWNLOAD_T, &length);
        // libcurl gives -1 for a length it does not know, which becomes 0 here.
        return {static_cast<double>(_body.size()), static_cast<double>(std::max<curl_off_t>(length, 0))};
    }

    // Any HTTP status counts as an answer, so a 404 arrives with its status and body and no
    // failure. Only a transfer that libcurl could not complete sets one, with the CURLcode as
    // errorId.
    void report(CURLcode result) {
        if (result != CURLE_OK) {
            using enum HttpResponse::Failure;
            _done({.failure = isSecurityFailure(result) ? Security : Io,
                   .errorId = result,
                   .errorText = curl_easy_strerror(result)});
            return;
        }
        long status = 0;
        curl_easy_getinfo(_easy, CURLINFO_RESPONSE_CODE, &status);
        _done({.status = static_cast<int>(status), .body = std::move(_body)});
    }

private:
    static std::size_t append(char* bytes, std::size_t /*one*/, std::size_t count, void* target) {
        auto& body = *static_cast<std::string*>(target);
        // Taking fewer bytes than offered makes libcurl abort the transfer with a write error,
        // which report passes on as Io.
        if (body.size() + count > MAX_BODY_SIZE) return 0;
        body.append(bytes, count);
        return count;
    }

    void post(const std::string& body, const std::string& contentType) {
        _headers = curl_slist_append(_headers, ("Content-Type: " + contentType).c_str());
        // A header with no value removes it. Otherwise libcurl may announce a larger body with
        // Expect: 100-continue and wait for the server's consent.
        _headers = curl_slist_append(_headers, "Expect:");
        curl_easy_setopt(_easy, CURLOPT_HTTPHEADER, _headers);
        // The size must be set before the body is copied; without it libcurl would measure the
        // body with strlen and cut it at the first zero byte.
        curl_easy_setopt(_easy, CURLOPT_POSTFIELDSIZE_LARGE, static_cast<curl_off_t>(body.size()));
        curl_easy_setopt(_easy, CURLOPT_COPYPOSTFIELDS, body.data());
        // When a reused connection breaks, libcurl sends the request again; a purchase must not be sent twice.
        curl_easy_setopt(_easy, CURLOPT_FRESH_CONNECT, 1L);
        curl_easy_setopt(_easy, CURLOPT_FORBID_REUSE, 1L);
    }

    CURLM* _multi;
    CURL* _easy;
    curl_slist* _headers = nullptr;
    std::string _body;
    HttpCallback _done;
};

CurlTransport::CurlTransport() {
    if (curl_global_init(CURL_GLOBAL_DEFAULT) != CURLE_OK) throw Error("cannot start libcurl");
    _multi = curl_multi_init();
    EventLoop::getInstance().addIoSource(*this);
}

CurlTransport::~CurlTransport() {
    // Each Transfer uses the multi handle in its destructor, so all must go before it does.
    _transfers.clear();
    curl_multi_cleanup(_multi);
    curl_global_cleanup();
}

void CurlTransport::start(HttpRequestId id, const HttpRequest& request, HttpCallback done) {
    _transfers[id] = std::make_unique<Transfer>(_multi, request, std::move(done));
}

void CurlTransport::cancel(HttpRequestId id) {
    _transfers.erase(id);
}

HttpProgress CurlTransport::progress(HttpRequestId id) const {
    const auto found = _transfers.find(id);
    return found == _transfers.end() ? HttpProgress() : found->second->progress();
}

bool CurlTransport::isBusy() const {
    return !_transfers.empty();
}

void CurlTransport::poll(Milliseconds patience) {
    // Returns without waiting once something has been reported, so the loop can run the work that
    // callbacks have posted.
    if (reportFinished() || patience <= 0) return;
    curl_multi_poll(_multi, nullptr, 0, static_cast<int>(patience), nullptr);
    reportFinished();
}

bool CurlTransport::reportFinished() {
    int count = 0;
    // The number of running transfers is not used; the variable is overwritten by the reads below.
    curl_multi_perform(_multi, &count);
    bool any = false;
    while (const CURLMsg* message = curl_multi_info_read(_multi, &count)) {
        const auto found =
            std::ranges::find_if(_transfers, [&](const auto& each) { return each.second->uses(message->easy_handle); });
        if (message->msg != CURLMSG_DONE || found == _transfers.end()) continue;
        // Taken out of the map before the callback runs, since the callback may start or cancel
        // requests. The extracted node keeps the Transfer alive until the end of this statement;
        // its destruction also invalidates the message, so nothing may read it afterwards.
        _transfers.extract(found).mapped()->report(message->data.result);
        any = true;
    }
    return any;
}

}  // namespace platform
