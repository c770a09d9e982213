/// Whose profile a ProfileModule shows.
#pragma once

#include "ostrel/viral/FacebookGraphUser.h"
#include "vostrane/Namespace.h"

namespace vostrane {

class Profile;

struct ProfileModuleDatas {
    /// The player's own, or one that the popup keeps for as long as the module lives.
    const Profile* profile = nullptr;
    FacebookUserPtr user;
    bool isMe = true;
};

}  // namespace vostrane
