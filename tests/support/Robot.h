/// Plays the real game as a person would: the shipped package, the real server in this process, touches on the screen.
#pragma once

#include <map>
#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "platform/core/Environment.h"
#include "support/LocalServer.h"
#include "support/ScreenTest.h"

namespace vostrane {
class FieldDatas;
class MyProfile;
class VostraneGameEngine;
}  // namespace vostrane

namespace support {

/// Time is manual. Nodes are found by paths such as "PopUpShop/btnClose": each word is the name, the GUI asset id or
/// the class of a visible node anywhere below the one before; what lies on top is found first. A step that cannot be
/// taken throws, after saving the screenshot "failure". The test also fails if the server has refused a call.
class Robot : public ScreenTest {
public:
    /// The player of a desktop run, who has no account yet.
    static constexpr const char* PLAYER = "1001";

    /// With `lite`, the game and the server both run in lite mode.
    explicit Robot(bool lite = false);
    ~Robot() override;

    // Starting. Set these three, and call `openScreen` for another size, first.

    platform::Device device = platform::Device::Desktop;
    std::string player = PLAYER;
    std::map<std::string, std::string, std::less<>> launchParameters;
    /// Files put in place of the shipped package's, by their path in it, such as "globalFiles/config.xml".
    std::map<std::string, std::string> packageFiles;

    /// Starts the program and returns at once.
    void launch();

    /// Starts the program and waits for the town. Under a device profile, logs in as `player` when asked to.
    void startGame();

    /// Starts the game, and the first mission on offer without going through the list; closes every popup.
    void startFarming();

    /// Ends the program, lets `absence` pass, and starts the game again on the same server and storage.
    void restartGame(platform::Milliseconds absence = 0);

    /// Ends the program; `launch` or `startGame` may follow.
    void quit();

    // Looking.

    /// Null, and an empty list, when nothing matches.
    platform::DisplayObjectPtr find(std::string_view path) const;
    std::vector<platform::DisplayObjectPtr> findAll(std::string_view path) const;
    bool sees(std::string_view path) const { return find(path) != nullptr; }

    /// Waits for the node, which must be a T.
    template <class T>
    std::shared_ptr<T> get(std::string_view path) {
        auto node = std::dynamic_pointer_cast<T>(waitFor(path));
        if (!node) giveUp(fmt::format("\"{}\" is no {}", path, platform::className(typeid(T))));
        return node;
    }

    /// The visible texts at and below the node, one a line, in drawing order.
    std::string textOf(std::string_view path);

    /// The classes of the popups on the screen, from the bottom up.
    std::vector<std::string> popUps() const;

    /// The analytics calls so far, as "trackPage::Home" or "trackEvent::Game::Error::NETWORK_ERROR".
    std::vector<std::string> analytics() const;

    /// Writes build/screens/<name>.png.
    platform::Path shoot(std::string_view name);

    static vostrane::VostraneGameEngine& engine();
    static vostrane::MyProfile& profile();

    // Waiting.

    platform::DisplayObjectPtr waitFor(std::string_view path);
    void waitUntilGone(std::string_view path);

    /// Until the popup of that class is on top and has finished opening.
    void waitForPopUp(std::string_view name);
    void waitUntil(const std::function<bool()>& done, std::string_view what);

    /// Lets time pass frame by frame.
    void play(platform::Milliseconds duration);

    /// Lets time pass at one stroke, then plays until the game has noticed.
    void skip(platform::Milliseconds duration);

    // Touching.

    /// Waits until a finger on the node would reach it, taps there and plays one frame.
    void tapOn(std::string_view path);
    void tapOn(const platform::DisplayObject& node);

    /// Taps the close or OK button of the top popup, and waits until that popup has gone.
    void closePopUp();

    /// Closes popups for as long as the top one has such a button.
    void closePopUps();

    /// Scrolls a tile to the middle of the screen and taps it: a sub-field by its place in the farm, from 0 to 5, or a
    /// building by the start of its id, such as "dalleDecorAgrishop" or "dalleDecorFactorySugar".
    void tapField(int i, int j);
    void tapBuilding(std::string_view decorId);

    /// A node of the social network's dialogs: "user_<uid>", "btnConfirm", "btnCancel".
    void tapSocial(std::string_view name);

    // Farming, during a mission. Popups that get in the way are closed.

    static const vostrane::FieldDatas& field(int i, int j);

    /// Opens the sub-field's menu, and answers once that offers the next step.
    void openFieldMenu(int i, int j);

    /// Orders the next step from the menu and waits for the server's answer. Where the menu asks, `choice` is the card
    /// to tap: "choiceItem1" to "choiceItem4", "choiceSucre", "choiceE10" or "choiceE85"; by default the first.
    void orderStep(int i, int j, std::string_view choice = {});

    /// Lets time pass until the sub-field is idle again, or the mission is over.
    void finishStep(int i, int j);

    /// Works the sub-field up to the end of its cycle, and delivers the beets to that factory.
    void growBeets(int i, int j, std::string_view factoryChoice = "choiceSucre");

    // Missions.

    /// Closes the popups that come before the one of that class, or before the mission list, and waits for that one.
    void closePopUpsBefore(std::string_view name);
    void goToMissionList();

    /// Starts a mission of the list. "mission_0" brings the tutorial's popups, the others do not.
    void startMission(std::string_view missionId = "mission_0");

    /// Opens the details of a mission of the list.
    void chooseMission(std::string_view missionId);

    LocalServer server;

    /// What carries the game's requests; failures are injected here. Made anew by `launch`.
    std::shared_ptr<FakeWeb> web;

protected:
    [[noreturn]] void giveUp(const std::string& reason);
    bool isReachable(const platform::DisplayObject& node) const;

private:
    platform::DisplayObjectPtr closeButton() const;
    void tapCell(platform::Point ij);
};

}  // namespace support
