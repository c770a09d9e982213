/*
 * Binds the names of text operations to functions that give their text. Some of these ask the
 * configuration or a singleton, and the others read the context that came with the text being
 * localised. The record readers go through contextRecord, so a caller may pass a field or mission
 * in several forms. The public overrides give the game's name, the posts' bottom line and the
 * application's address.
 */
#include "vostrane/meta/VostraneLocalisationInterpreter.h"

#include "ostrel/system/Config.h"
#include "vostrane/meta/QuizzMgr.h"
#include "vostrane/meta/VostraneStreamMgr.h"
#include "vostrane/model/GameTexts.h"
#include "vostrane/player/MyProfile.h"
#include "vostrane/viral/FacebookMgrVostrane.h"

namespace vostrane {

// The lambdas that capture `this` read the object when they run, so it must stay in place while
// they can be called. Two operations share getWholeNumber, as both take a bare number.
VostraneLocalisationInterpreter::VostraneLocalisationInterpreter() {
    addOperation("getStreamUrl", [] { return Config::text("streamUrl"); });
    addOperation("getQuizzGains", [] { return toText(QuizzMgr::getInstance().getGains()); });
    addOperation("getCodeGains", [] { return toText(MyProfile::getInstance().getCodeGains()); });
    addOperation("getStepTitle", [this] { return getStepTitle(); });
    addOperation("getStepWaitingTitle", [this] { return getStepWaitingTitle(); });
    addOperation("getRequiredXpLevel", [this] { return getWholeNumber(); });
    addOperation("getGoalSugar", [this] { return getGoal(Product::Sugar); });
    addOperation("getGoalE10", [this] { return getGoal(Product::E10); });
    addOperation("getGoalE85", [this] { return getGoal(Product::E85); });
    addOperation("getNBGift", [this] { return getWholeNumber(); });
    addOperation("getGainCoins", [this] { return getGainCoins(); });
}

std::string VostraneLocalisationInterpreter::getGameName() {
    return localise("IDS_NAME_APPLICATION");
}

std::string VostraneLocalisationInterpreter::getBottomHeader() {
    return doInterpret("IDS_STREAM_PUBLISH_VIA");
}

std::string VostraneLocalisationInterpreter::getAppUrl(const Context& context) {
    return VostraneStreamMgr::getInstance().getUrlApplication(context);
}

FacebookMgr* VostraneLocalisationInterpreter::getFacebookMgr() const {
    return &FacebookMgrVostrane::getInstance();
}

// Tries the forms one after another, since a `T*` and a `const T*` are different types, as are the
// two shared pointers. A held pointer is returned even when it is null, so callers must test the
// result. The last form is a record held by value, and the result then points into the context.
template <class T>
const T* VostraneLocalisationInterpreter::contextRecord() const {
    if (const auto* pointer = contextAs<const T*>()) return *pointer;
    if (const auto* pointer = contextAs<T*>()) return *pointer;
    if (const auto* pointer = contextAs<std::shared_ptr<const T>>()) return pointer->get();
    if (const auto* pointer = contextAs<std::shared_ptr<T>>()) return pointer->get();
    return contextAs<T>();
}

std::string VostraneLocalisationInterpreter::getStepTitle() const {
    const auto* field = contextRecord<FieldDatas>();
    return field ? field->title() : "";
}

std::string VostraneLocalisationInterpreter::getStepWaitingTitle() const {
    const auto* field = contextRecord<FieldDatas>();
    return field ? field->waitingTitle() : "";
}

// An int is tried first, then a double: a context of 3.0 gives the text of 3.
std::string VostraneLocalisationInterpreter::getWholeNumber() const {
    if (const auto* whole = contextAs<int>()) return toText(*whole);
    const auto* real = contextAs<double>();
    return toText(real ? toInt32(*real) : 0);
}

// The goals must be in the context by value. A product without a goal counts as 0, like a goal of
// 0.
std::string VostraneLocalisationInterpreter::getGoal(Product product) const {
    const auto* goals = contextAs<MissionGoals>();
    return toText(goals ? (*goals)[product].value_or(0) : 0);
}

std::string VostraneLocalisationInterpreter::getGainCoins() const {
    const auto* mission = contextRecord<MissionDatas>();
    return toText(mission ? mission->getGainsCoins() : 0);
}

}  // namespace vostrane
