/// Why a call to the game server, or the login before it, failed.
#pragma once

#include <optional>
#include <string>
#include <string_view>

#include "vostrane/Namespace.h"

namespace vostrane {

// Carries a failure by value: its kind as text, the details if there are any, and a warning mark
// that stays off unless the caller sets it.
struct RemoteClientError {
    static constexpr std::string_view CONNECTION_ERROR = "RemoteClientError.CONNECTION_ERROR";
    static constexpr std::string_view VERIFY_ERROR = "RemoteClientError.VERIFY_ERROR";
    static constexpr std::string_view SECURITY_ERROR = "RemoteClientError.SECURITY_ERROR";
    static constexpr std::string_view TIME_ERROR = "RemoteClientError.TIME_ERROR";
    static constexpr std::string_view VERSION_CLIENT_ERROR = "RemoteClientError.VERSION_CLIENT_ERROR";
    static constexpr std::string_view VERSION_SERVER_ERROR = "RemoteClientError.VERSION_SERVER_ERROR";
    static constexpr std::string_view CRITICAL_ISSUE_ERROR = "RemoteClientError.CRITICAL_ISSUE_ERROR";
    static constexpr std::string_view SESSION_ERROR = "RemoteClientError.SESSION_ERROR";
    static constexpr std::string_view FACEBOOK_CONNECTION_ERROR = "RemoteClientError.FACEBOOK_CONNECTION_ERROR";
    static constexpr std::string_view FACEBOOK_AUTHENTIFICATION_ERROR =
        "RemoteClientError.FACEBOOK_AUTHENTIFICATION_ERROR";

    // The type is copied as given and not checked against the constants above, so the caller's
    // view need not outlive the error.
    explicit RemoteClientError(std::string_view errorType, std::optional<std::string> text = {}, bool warning = false)
        : type(errorType), message(std::move(text)), isWarning(warning) {}

    // An absent message and an empty one both give the bare type, with no trailing separator;
    // SESSION_ERROR with the message "expired" gives "RemoteClientError.SESSION_ERROR::expired".
    std::string getTrackingMessage() const { return message && !message->empty() ? type + "::" + *message : type; }

    std::string type;
    std::optional<std::string> message;
    bool isWarning;
};

}  // namespace vostrane
