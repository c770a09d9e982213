/// Asks the social network for the first names and pictures of some users.
#pragma once

#include "ostrel/viral/FacebookMgr.h"
#include "vostrane/Namespace.h"

namespace vostrane {

/// `onFound` may run before this returns. It gets an entry for every user: one whom the network does not know has no
/// name and no picture.
void lookUpUsers(const std::vector<FacebookMgr::UserOrId>& users, Callback<void(const FacebookUserMap&)> onFound);

void lookUpUser(const std::string& uid, Callback<void(const FacebookUserPtr&)> onFound);

}  // namespace vostrane
