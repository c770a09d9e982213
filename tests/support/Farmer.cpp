/*
 * Plays the farm through what can be tapped at the moment. The way back is a loop of bounded
 * length: it asks whether the farm is open, taps one way out of the social dialog or of the top
 * popup, and lets frames pass. Ordering a step goes through the map and its menu, and then reads
 * the field's state again to learn whether the taps worked. Random choices are drawn through
 * anyOf, which needs a list that is not empty.
 */
#include "support/Farmer.h"

#include <algorithm>
#include <cstdlib>

#include "ostrel/gui/VlemButton.h"
#include "platform/canvas/Stage.h"
#include "vostrane/player/MyProfile.h"
#include "vostrane/shell/EngineMap.h"
#include "vostrane/shell/EnginePopups.h"
#include "vostrane/shell/VostraneGameEngine.h"

namespace support {

using namespace vostrane;

namespace {

/// Longer than any popup takes to open or to close.
constexpr int TRANSITION_FRAMES = 8;

// A hidden or untouchable node ends the search for its whole subtree, so a button inside a
// disabled panel is not found.
void collectButtons(const DisplayObject& node, std::vector<const DisplayObject*>& buttons) {
    if (!node.visible() || !node.touchable()) return;
    if (dynamic_cast<const VlemButton*>(&node) || dynamic_cast<const TextInput*>(&node)) buttons.push_back(&node);
    if (const auto* container = dynamic_cast<const Sprite*>(&node)) {
        for (const DisplayObjectPtr& child : container->children()) collectButtons(*child, buttons);
    }
}

void collectDialogButtons(const native::Sprite& parent, std::vector<Point>& middles) {
    if (parent.hasEventListener(native::ClickEvent::CLICK)) {
        middles.push_back(parent.bounds(native::Stage::getInstance()).center());
    }
    for (const auto& child : parent.children()) {
        if (const auto* sprite = dynamic_cast<const native::Sprite*>(child.get()))
            collectDialogButtons(*sprite, middles);
    }
}

/// The menu's cards for the factories whose product the mission still lacks.
std::vector<std::string_view> neededFactories() {
    const MissionsMgr& missions = Robot::profile().gameMgr().getMissionMgr();
    std::vector<std::string_view> cards;
    if (missions.getCurrentMissingE85() > 0) cards.emplace_back("choiceE85");
    if (missions.getCurrentMissingE10() > 0) cards.emplace_back("choiceE10");
    // Sugar also stands in when nothing is missing, so the list is never empty when anyOf draws
    // from it. With only E10 missing, the list is just choiceE10.
    if (missions.getCurrentMissingSugar() > 0 || cards.empty()) cards.emplace_back("choiceSucre");
    return cards;
}

bool isIdle(const FieldDatas& field) {
    return !field.isWaiting() && !field.inProgress();
}

}  // namespace

int settingOr(const char* variable, int fallback) {
    const char* text = std::getenv(variable);
    // An unset variable gives the fallback, but a text that does not begin with a number makes
    // std::stoi throw.
    return text ? std::stoi(text) : fallback;
}

bool Farmer::hasMission() {
    return profile().gameMgr().getMissionMgr().hasActiveMission();
}

bool Farmer::isFarmOpen() const {
    return hasMission() && !hasSocialDialog() && !engine().popups().hasAnyPopUp() &&
           !engine().popups().getPopupMgr().isModal();
}

void Farmer::returnToFarm() {
    constexpr int MOST_TURNS = 200;
    for (int turn = 0; turn < MOST_TURNS; ++turn) {
        if (isFarmOpen()) return;
        if (hasSocialDialog()) {
            tapSocial("btnCancel");
        } else if (!popUps().empty()) {
            leaveTopPopUp();
        }
        // Frames pass even in a turn that found nothing to tap, since a popup may still be opening
        // or closing.
        stepFrames(TRANSITION_FRAMES);
    }
    giveUp("no way leads back to the farm");
}

void Farmer::leaveTopPopUp() {
    const PopUpPtr top = engine().popups().getPopupMgr().currentPopUps().back();
    // Without a mission the farm does not count as open, so accepting comes before the exits;
    // closing the popup would bring the loop no nearer to its end. With a mission these two
    // buttons are passed over.
    if (!hasMission() && (tryTap(*top, "btnAccept") || tryTap(*top, "btnYes"))) return;
    for (const char* exit : EXITS) {
        if (tryTap(*top, exit)) return;
    }
    // A gift of beets must be given to a factory.
    for (const char* factory : {"btnSugar", "btnE10", "btnE85"}) {
        if (tryTap(*top, factory)) return;
    }
}

bool Farmer::tryTap(const DisplayObject& root, std::string_view name) {
    std::vector<const DisplayObject*> buttons = buttonsBelow(root);
    // Names can occur more than once below the root, so covered namesakes are dropped first and
    // one of the rest is drawn.
    std::erase_if(buttons, [&](const DisplayObject* each) { return each->name() != name || !isReachable(*each); });
    if (buttons.empty()) return false;
    tap(*anyOf(buttons));
    stepFrames();
    return true;
}

bool Farmer::tryOrder(int among) {
    const FieldMgr::Fields& fields = profile().gameMgr().getField().getAllFieldDatas();
    FieldMgr::Fields idle;
    // The value of among must lie between 0 and the number of fields, as the end of the range is
    // counted from it.
    std::copy_if(fields.begin(), fields.begin() + among, std::back_inserter(idle),
                 [](const auto& each) { return isIdle(*each); });
    if (idle.empty()) return false;

    const auto chosen = anyOf(idle);
    tapField(chosen->i(), chosen->j());
    const auto menu = engine().map().getMenuContainer();
    // The menu's direct buttons come first; a factory card is looked for only when neither of them
    // takes a tap.
    if (!tryTap(*menu, "btnMain") && !tryTap(*menu, "btnUse")) {
        const auto factory = find(anyOf(neededFactories()));
        if (!factory || !tryTap(*factory, "btnGo")) return false;
    }
    // The field is looked up afresh, so taps that changed nothing count as false even though they
    // were made.
    return !isIdle(field(chosen->i(), chosen->j()));
}

std::vector<const DisplayObject*> Farmer::buttonsBelow(const DisplayObject& root) {
    std::vector<const DisplayObject*> buttons;
    collectButtons(root, buttons);
    return buttons;
}

std::vector<Point> Farmer::socialButtons() {
    std::vector<Point> middles;
    collectDialogButtons(native::Stage::getInstance(), middles);
    return middles;
}

void Farmer::forgetHistory() {
    logLines = {};
    openedPages = {};
    server.methodsCalled = {};
    web->requested = {};
}

}  // namespace support
