/// The statuses that the server answers with, and their reasons.
#pragma once

#include <algorithm>
#include <iterator>
#include <utility>

#include "platform/net/HttpClient.h"
#include "server/Namespace.h"

namespace server::http {

// Taken from HttpResponse, so that the server and the code that checks a response agree on what
// success is.
inline constexpr int OK = HttpResponse::OK;
inline constexpr int BAD_REQUEST = 400;
inline constexpr int NOT_FOUND = 404;
inline constexpr int METHOD_NOT_ALLOWED = 405;
inline constexpr int LENGTH_REQUIRED = 411;
inline constexpr int PAYLOAD_TOO_LARGE = 413;
inline constexpr int UNSUPPORTED_MEDIA_TYPE = 415;
inline constexpr int MISDIRECTED_REQUEST = 421;
inline constexpr int HEADERS_TOO_LARGE = 431;
inline constexpr int INTERNAL_SERVER_ERROR = 500;

// Looks the status up by the first half of each pair: 404 gives "Not Found", while a status
// without an entry, such as 418, gives "Unknown". A new constant above therefore needs an entry in
// the table too.
inline const char* reasonOf(int status) {
    constexpr std::pair<int, const char*> REASONS[] = {
        {OK, "OK"},
        {BAD_REQUEST, "Bad Request"},
        {NOT_FOUND, "Not Found"},
        {METHOD_NOT_ALLOWED, "Method Not Allowed"},
        {LENGTH_REQUIRED, "Length Required"},
        {PAYLOAD_TOO_LARGE, "Content Too Large"},
        {UNSUPPORTED_MEDIA_TYPE, "Unsupported Media Type"},
        {MISDIRECTED_REQUEST, "Misdirected Request"},
        {HEADERS_TOO_LARGE, "Request Header Fields Too Large"},
        {INTERNAL_SERVER_ERROR, "Internal Server Error"},
    };
    // The table is local, but what is returned points to a string literal, which outlives the
    // call.
    const auto* found = std::ranges::find(REASONS, status, &std::pair<int, const char*>::first);
    return found == std::end(REASONS) ? "Unknown" : found->second;
}

}  // namespace server::http
