/// The catalogue of the game server's methods, which the server and its client share. docs/protocol.md gives their
/// arguments and answers.
#pragma once

#include <string_view>

namespace vostrane {

// Spells the wire names of the server's methods as compile-time constants, so that callers such as
// DebugTools and EngineAdapter name a method by symbol and a misspelt one fails to compile. The
// text is what RemoteClient::call receives, and it does not always follow the constant's name:
// QUIZ_ANSWERS is "AnswerQuiz" and CHEAT_XP is "CheatGainXp". Renaming a constant therefore leaves
// the protocol as it was, while changing a text changes the method called, so both ends must
// change together. The views point at string literals, which live as long as the program.
struct RemoteClientMethods {
    /// The one service method of the gateway; it takes the envelope that names the real method.
    static constexpr std::string_view SERVICE = "vostrane.Proxy";

    static constexpr std::string_view INIT = "Init";
    static constexpr std::string_view CREATE_ACCOUNT = "CreateAccount";
    static constexpr std::string_view CODE_PROMO = "CodePromo";
    static constexpr std::string_view BUY_ITEM = "BuyItem";
    static constexpr std::string_view FIELD_ASK_NEXT_STEP = "FieldAskNextStep";
    static constexpr std::string_view UPDATE = "Update";
    static constexpr std::string_view GET_ALL_ITEMS = "GetAllItemList";
    static constexpr std::string_view FRIENDS_PROFILE = "FriendsProfile";
    static constexpr std::string_view MAP_POSITION = "MapPosition";
    static constexpr std::string_view FRIENDS_GAME = "FriendsGame";
    static constexpr std::string_view GET_PROFILE = "GetProfile";
    static constexpr std::string_view GET_XP_FRIENDS_BY_ID = "GetXpFriendsById";
    static constexpr std::string_view CHEAT_REMOVE_PROFILE = "CheatRemoveProfile";
    static constexpr std::string_view CHEAT_GET_QUIZ = "CheatGetQuiz";
    static constexpr std::string_view GET_QUIZ = "GetQuiz";
    static constexpr std::string_view QUIZ_ANSWERS = "AnswerQuiz";
    static constexpr std::string_view CHEAT_QUIZ_ANSWERS = "CheatAnswerQuiz";
    // Takes a plain number of seconds. DebugTools::jumpTime moves the model by the integer in the
    // answer, so the answer must be a number too.
    static constexpr std::string_view CHEAT_JUMP_TIME = "CheatJumpTime";
    static constexpr std::string_view CHEAT_JUMP_TIME_NO_SICK = "CheatJumpTimeNoSick";
    static constexpr std::string_view CHEAT_GAIN = "CheatGain";
    static constexpr std::string_view CHEAT_XP = "CheatGainXp";
    static constexpr std::string_view CHEAT_WIN_MISSION = "CheatWinMission";
    static constexpr std::string_view CHEAT_ADD_SUGAR = "CheatAddSugar";
    static constexpr std::string_view CHEAT_ADD_E85 = "CheatAddE85";
    static constexpr std::string_view CHEAT_ADD_E10 = "CheatAddE10";
    static constexpr std::string_view DIRECT_ACHIEVEMENT_UNLOCK = "DirectAchievementUnlock";
    // EngineAdapter sends a map with the achievement's id, the day time in seconds and a product
    // total from the records.
    static constexpr std::string_view DISPLAY_SUCCESS = "DisplaySuccess";
    static constexpr std::string_view START_MISSION = "StartMission";
    static constexpr std::string_view GIVE_UP_MISSION = "GiveUpMission";
    static constexpr std::string_view DISPLAY_MISSION = "DisplayMission";
    static constexpr std::string_view ADD_GIFTS_REQUESTS = "AddGiftsRequests";
    static constexpr std::string_view ACCEPT_RULES = "AcceptRules";
    static constexpr std::string_view ACCEPT_NEWSLETTER = "AcceptNewsletter";
    static constexpr std::string_view REGISTER_GIFTS = "RegisterGifts";
    static constexpr std::string_view USE_GIFT = "UseGift";
    static constexpr std::string_view GET_GIFTS = "GetGifts";
    static constexpr std::string_view CONFIRM_WON_MISSION = "ConfirmWonMission";
};

}  // namespace vostrane
