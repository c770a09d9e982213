/// The remote methods. Each answers its payload or throws a Refusal; docs/protocol.md gives their forms.
#pragma once

#include "server/Call.h"

namespace server::methods {

// SessionMethods.cpp
Value init(Call& call);
Value update(Call& call);
Value getGifts(Call& call);
Value acceptRules(Call& call);

// FarmMethods.cpp
Value buyItem(Call& call);
Value fieldAskNextStep(Call& call);
Value startMission(Call& call);
Value giveUpMission(Call& call);
Value displayMission(Call& call);
Value cheatJumpTime(Call& call);

// RewardMethods.cpp
Value getQuiz(Call& call);
Value answerQuiz(Call& call);
Value codePromo(Call& call);
Value displaySuccess(Call& call);
Value directAchievementUnlock(Call& call);

// FriendMethods.cpp
Value friendsGame(Call& call);
Value getXpFriendsById(Call& call);
Value getProfile(Call& call);
Value registerGifts(Call& call);
Value useGift(Call& call);

/// What every answer about a player starts with: the profile document, the tickets and the totals.
Value describePlayer(Call& call, Account& account);

}  // namespace server::methods
