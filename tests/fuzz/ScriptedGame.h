/// The player's client with no screen, against a ScriptedServer in this process and on its clock, playing the short
/// game that a person tries first. Where the game locks, pays for a purchase or wins a mission for nothing, it throws
/// through `require`.
#pragma once

#include <functional>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "fuzz/ScriptedServer.h"
#include "vostrane/model/DataCheck.h"
#include "vostrane/model/QuizzStep.h"

namespace fuzz {

/// The popups that the game has asked for, the top last. Each closes as its button would.
struct PopUps {
    struct PopUp {
        std::string name;
        std::function<void()> close;
    };

    void open(std::string name, std::function<void()> close = {}) { shown.push_back({std::move(name), close}); }
    void closeTop();
    bool any() const { return !shown.empty(); }
    bool has(std::string_view name) const;

    std::vector<PopUp> shown;

    /// The quiz's popups, which stand apart: the question on show, or its result.
    std::optional<vostrane::QuizzQuestion> question;
    bool quizResult = false;
};

class ScriptedGame {
public:
    /// The popups that come one after another by themselves, before one that reopens for ever is called a lock.
    static constexpr int MOST_POPUPS = 40;

    ScriptedGame(ScriptedServer& server, std::string uid);

    /// Logs in. Answers false, with the reason in `refusal`, when the start is refused.
    bool start(const vostrane::PackageNames& package);
    std::string refusal;

    /// Starts a mission from the list and lets it run unworked, buys what the shop offers, answers the quiz, and
    /// closes every popup.
    void play();

    /// Lets the time pass, and the answers and the game's tick come.
    void tick(platform::Milliseconds duration);

private:
    void startMission();
    void waitUnworked();
    void goShopping();
    void buy(const vostrane::ItemDesc& item);
    void answerQuiz();
    void closeEveryPopUp();
    void checkAgreesWithServer(std::string_view after);
    void settle();

    ScriptedServer& _server;
    std::string _uid;
    std::shared_ptr<PopUps> _popUps = std::make_shared<PopUps>();
};

}  // namespace fuzz
