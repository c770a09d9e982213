/*
 * Turns the calls of a device's social library into requests to the shared LocalNetwork, and the
 * network's answers back into SocialEvents. Each call that expects an answer passes the network a
 * Reply made by `announce`, which already holds the event names for success, refusal and
 * cancellation. When the network replies, that closure picks one name, fills the event with the
 * call's number and data, logs its type and dispatches it.
 */
#include "platform/services/LocalExtension.h"

namespace platform {

// `cancelled` falls back on `refused`, so a list of two names, such as the one in `graphRequest`,
// reports a cancelled call as REQUEST_FAILED. The closure in `announce` copies these views but not
// their characters, so the names must outlive a pending reply.
struct LocalExtension::Outcomes {
    std::string_view done;
    std::string_view refused;
    std::string_view cancelled = refused;
};

void LocalExtension::init(const std::string& applicationId) {
    _network->setApplicationId(applicationId);
}

void LocalExtension::login(const std::string&) {
    // A login belongs to no numbered call, so its events carry 0.
    _network->login(announce(0, {SocialEvent::LOGGED_IN, SocialEvent::LOGIN_FAILED, SocialEvent::LOGIN_CANCELLED}));
}

void LocalExtension::logout() {
    // Both names are the same: listeners hear LOGGED_OUT whatever the status of the answer.
    _network->logout(announce(0, {SocialEvent::LOGGED_OUT, SocialEvent::LOGGED_OUT}));
}

void LocalExtension::publishInstall() {
    if (_logger) _logger("install reported");
}

void LocalExtension::graphRequest(SocialCallId call, GraphMethod method, const std::string& path,
                                  const Value& parameters) {
    _network->graph(method, path, parameters, announce(call, {SocialEvent::GRAPH_ANSWER, SocialEvent::REQUEST_FAILED}));
}

void LocalExtension::requestPublishPermissions(SocialCallId call, const std::string&) {
    _network->grantPermissions(
        announce(call, {SocialEvent::PUBLISH_PERMISSIONS_UPDATED, SocialEvent::PUBLISH_PERMISSIONS_REFUSED}));
}

void LocalExtension::showRequestDialog(SocialCallId call, const SocialRequestDialog& dialog) {
    _network->sendRequest(dialog, announce(call, {SocialEvent::DIALOG_FINISHED, SocialEvent::DIALOG_FAILED,
                                                  SocialEvent::DIALOG_CANCELLED}));
}

void LocalExtension::showFeedDialog(SocialCallId call, const SocialFeedDialog& dialog) {
    // `LocalNetwork::publish` reads these keys: "name" becomes the title of its question,
    // "description" or else "link" the text.
    const Value post = Value::map({{"name", dialog.name},
                                   {"caption", dialog.caption},
                                   {"description", dialog.description},
                                   {"link", dialog.link},
                                   {"picture", dialog.picture}});
    _network->publish(post, announce(call, {SocialEvent::DIALOG_FINISHED, SocialEvent::DIALOG_FAILED,
                                            SocialEvent::DIALOG_CANCELLED}));
}

LocalNetwork::Reply LocalExtension::announce(SocialCallId call, const Outcomes& outcomes) {
    return {this, [this, call, outcomes](const LocalNetwork::Answer& answer) {
                using Status = LocalNetwork::Answer::Status;
                // Worked out for a successful answer too, but used only when the status isn't
                // Done.
                const auto failure = answer.status == Status::Refused ? outcomes.refused : outcomes.cancelled;
                SocialEvent event(answer.status == Status::Done ? outcomes.done : failure, call, answer.data);
                event.errorMessage = answer.error;
                // Only a refusal brings a message for the person; a cancelled call keeps its event
                // name and the network's error text.
                if (answer.status == Status::Refused) {
                    event.userMessage = "Le réseau local a refusé la demande.";
                    event.shouldNotifyUser = true;
                }
                if (_logger) _logger(event.type());
                dispatchEvent(event);
            }};
}

}  // namespace platform
