/// The events of the social layer.
#pragma once

#include <map>
#include <variant>

#include "ostrel/viral/FacebookGraphUser.h"
#include "platform/core/PayloadEvent.h"
#include "platform/services/SocialExtension.h"

namespace ostrel {

class FacebookGraphProfileApi;
using FacebookProfileApiPtr = std::shared_ptr<FacebookGraphProfileApi>;

/// Whom a picture shows: a user, or an application or page.
using FacebookPictured = std::variant<FacebookUserPtr, FacebookProfileApiPtr>;
using FacebookPictureMap = std::map<std::string, FacebookPictured>;

/// What a FacebookMgrEvent carries, by its type.
using FacebookMgrEventDatas = std::variant<std::monostate, SocialEvent, FacebookUserPtr, FacebookUserMap,
                                           FacebookProfileApiPtr, FacebookPictureMap, Value>;

class FacebookMgrEvent : public PayloadEvent<FacebookMgrEventDatas> {
public:
    static constexpr std::string_view COMPLETE = "FacebookMgrEvent.COMPLETE";
    static constexpr std::string_view CONNECTED = "FacebookMgrEvent.CONNECTED";
    /// On a device it carries the SocialEvent that ended the login.
    static constexpr std::string_view CONNECTION_ERROR = "FacebookMgrEvent.CONNECTION_ERROR";
    static constexpr std::string_view READY = "FacebookMgrEvent.READY";
    /// Carries the player's FacebookUserPtr.
    static constexpr std::string_view ON_GET_MY_INFOS = "FacebookMgrEvent.ON_GET_MY_INFOS";
    /// Carries a FacebookUserMap.
    static constexpr std::string_view ON_GET_FRIENDS = "FacebookMgrEvent.ON_GET_FRIENDS";
    /// Carries the graph's Value on the manager, the FacebookProfileApiPtr on a profile.
    static constexpr std::string_view ON_GET_API = "FacebookMgrEvent.ON_GET_API";
    /// Carries a FacebookUserMap.
    static constexpr std::string_view ON_GET_PROFILES = "FacebookMgrEvent.ON_GET_PROFILES";
    static constexpr std::string_view ON_GET_FRIENDS_GAME = "FacebookMgrEvent.ON_GET_FRIENDS_GAME";
    /// Carries a FacebookUserPtr or a FacebookProfileApiPtr.
    static constexpr std::string_view ON_READY_PICTURE = "FacebookMgrEvent.ON_READY_PICTURE";
    /// Carries a FacebookPictureMap.
    static constexpr std::string_view ON_GET_PICTURES = "FacebookMgrEvent.ON_GET_PICTURES";
    static constexpr std::string_view PUBLISH_IGNORE = "FacebookMgrEvent.PUBLISH_IGNORE";
    static constexpr std::string_view ERROR = "FacebookMgrEvent.ERROR";
    static constexpr std::string_view DIALOG_CLOSE = "FacebookMgrEvent.DIALOG_CLOSE";

    using Datas = FacebookMgrEventDatas;

    using PayloadEvent::PayloadEvent;

    /// The payload when it is a T, else null.
    template <class T>
    const T* get() const {
        return std::get_if<T>(&datas);
    }
};

}  // namespace ostrel
