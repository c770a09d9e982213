/// The social network's library for phones and tablets.
#pragma once

#include <functional>
#include <optional>
#include <string>

#include "platform/core/EventDispatcher.h"
#include "platform/core/Value.h"

namespace platform {

/// Chosen by the caller of a request or a dialog, and given back with its answer.
using SocialCallId = int;

// Named after the HTTP methods; the local SDK sends its queries as Get.
enum class GraphMethod { Get, Post, Delete };

// One class carries every outcome: a listener tells them apart by the type and, for requests and
// dialogs, by the call id.
class SocialEvent : public Event {
public:
    static constexpr std::string_view LOGGED_IN = "SocialEvent.LOGGED_IN";
    static constexpr std::string_view LOGGED_OUT = "SocialEvent.LOGGED_OUT";
    static constexpr std::string_view LOGIN_CANCELLED = "SocialEvent.LOGIN_CANCELLED";
    static constexpr std::string_view LOGIN_FAILED = "SocialEvent.LOGIN_FAILED";
    static constexpr std::string_view READ_PERMISSIONS_REFUSED = "SocialEvent.READ_PERMISSIONS_REFUSED";
    static constexpr std::string_view LOGIN_INVALIDATED = "SocialEvent.LOGIN_INVALIDATED";
    static constexpr std::string_view DIALOG_FINISHED = "SocialEvent.DIALOG_FINISHED";
    static constexpr std::string_view DIALOG_CANCELLED = "SocialEvent.DIALOG_CANCELLED";
    static constexpr std::string_view DIALOG_FAILED = "SocialEvent.DIALOG_FAILED";
    static constexpr std::string_view REQUEST_FAILED = "SocialEvent.REQUEST_FAILED";
    static constexpr std::string_view GRAPH_ANSWER = "SocialEvent.GRAPH_ANSWER";
    static constexpr std::string_view PUBLISH_PERMISSIONS_REFUSED = "SocialEvent.PUBLISH_PERMISSIONS_REFUSED";
    static constexpr std::string_view PUBLISH_PERMISSIONS_UPDATED = "SocialEvent.PUBLISH_PERMISSIONS_UPDATED";

    // Takes only what a successful answer needs. Login and logout are started without a call id,
    // so their events can leave it at 0; a caller that numbers its own calls from 1 keeps them
    // distinct from those.
    explicit SocialEvent(std::string_view type, SocialCallId callId = 0, Value answer = {})
        : Event(type), call(callId), data(std::move(answer)) {}

    SocialCallId call;
    Value data;
    // This and the fields below are not constructor arguments: a sender reporting a failure sets
    // them on the event before dispatching it. Left alone they stay zero, empty or false.
    int errorCode = 0;
    int errorCategory = 0;
    std::string errorMessage;
    std::string userMessage;
    bool shouldNotifyUser = false;
};

struct SocialRequestDialog {
    std::string message;
    std::string title;
    /// One recipient, or empty to let the user choose.
    std::string to;
    /// A JSON list of user ids, or "null".
    std::string excludeIds;
    bool frictionless = true;
};

// All plain text; a field that the caller does not set stays empty.
struct SocialFeedDialog {
    std::string name;
    std::string caption;
    std::string message;
    std::string description;
    std::string link;
    std::string picture;
};

/// Every operation answers later, with a SocialEvent on the extension.
class SocialExtension : public EventDispatcher {
public:
    virtual void setLogger(std::function<void(std::string_view)> logger) = 0;
    virtual void init(const std::string& applicationId) = 0;
    // Takes no call id, so the outcome is known by the event's type alone, such as LOGGED_IN or
    // LOGIN_CANCELLED.
    virtual void login(const std::string& readPermissions) = 0;
    virtual void logout() = 0;
    // This and accessToken return their value directly instead of through an event.
    virtual bool isAuthenticated() const = 0;
    virtual std::string accessToken() const = 0;
    virtual void publishInstall() = 0;

    // Several calls may be under way together, and the interface promises no order for their
    // answers, so the id is what pairs an answer with its call.
    virtual void graphRequest(SocialCallId call, GraphMethod method, const std::string& path,
                              const Value& parameters) = 0;
    virtual void requestPublishPermissions(SocialCallId call, const std::string& permissions) = 0;
    virtual void showRequestDialog(SocialCallId call, const SocialRequestDialog& dialog) = 0;
    virtual void showFeedDialog(SocialCallId call, const SocialFeedDialog& dialog) = 0;
};

}  // namespace platform
