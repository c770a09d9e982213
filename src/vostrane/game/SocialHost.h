/// What the interface asks of the engine on the social network: share, invite, show the friends.
#pragma once

#include <string>

#include "vostrane/game/InstalledHost.h"

namespace vostrane {

/// The engine installs its EngineSocial as this host; tests of one screen install support::FakeSocial.
class SocialHost {
public:
    static SocialHost& getInstance() { return installedHost<SocialHost>("SocialHost"); }

    virtual ~SocialHost() = default;

    virtual void publishSuccess(const std::string& achievementId, const std::string& analyticsLabel) = 0;
    void publishQuiz() { publishSuccess("quizz", "quizz"); }
    void publishCode() { publishSuccess("code", "code"); }
    void publishLevelUp() { publishSuccess("levelup", "levelup"); }
    void publishMission() { publishSuccess("mission", "mission"); }
    virtual void inviteFriends() = 0;
    virtual void inviteFriend(const std::string& friendId) = 0;

    /// The friends bar has slid out of view.
    virtual void showFriendsButton() = 0;
};

}  // namespace vostrane
