/// Holds the current quiz and leads the player through it: the questions, the server's check, the result.
#pragma once

#include <optional>

#include "platform/core/EventDispatcher.h"
#include "platform/core/Singleton.h"
#include "platform/core/Value.h"
#include "vostrane/meta/MetaHost.h"
#include "vostrane/model/QuizzStep.h"
#include "vostrane/model/ServerTime.h"

namespace vostrane {

/// Sent by the quiz manager itself.
class QuizzMgrEvent : public Event {
public:
    static constexpr std::string_view FINISHED = "QuizzMgrEvent.FINISHED";
    static constexpr std::string_view CLOSE_DIALOG = "QuizzMgrEvent.CLOSE_DIALOG";

    using Event::Event;
};

class QuizzMgr final : public EventDispatcher, public Singleton<QuizzMgr> {
public:
    /// Without a quiz, the current one stays.
    void initialize(std::shared_ptr<QuizzStep> quiz, ServerTime dateNextQuizz);

    /// Puts `quiz` in place of the current one until the next flow ends.
    void initializeCheatMode(std::shared_ptr<QuizzStep> quiz);

    /// 0 when no further quiz is planned.
    ServerTime getDateNextQuizz() const { return _dateNextQuizz; }

    /// Whether there is a quiz; one that the player has yet to answer; one that the player has answered.
    bool hasExistingQuizz() const { return !_current->id.empty(); }
    bool hasQuizz() const { return hasExistingQuizz() && !isCurrentQuizzValidated(); }
    bool isCurrentQuizzValidated() const;
    std::optional<std::string> getCurrentQuizId() const;

    /// In cheat mode the quiz pays nothing.
    void launchQuizz(bool cheatMode = false);
    /// While the quiz is on offer: has its first question built ahead of the launch, or drops what was built.
    void prepareLaunch();
    void dropPrepared();
    void validateQuestion(int answer);
    void giveUp();

    /// Has the server check the answers, then pays the quiz and shows its result.
    void askCheck();
    void end(bool publish = false);

    /// Asks the server for a new quiz when the current one is done and another is planned.
    void askUpdate();

    int getGains() const { return _current->getGains(); }
    int getNbValidAnswers() const { return _current->getNbValidAnswers(); }
    bool isPerfect() const { return _current->isPerfect(); }

private:
    void showNextPopUp();
    void onChecked(QuizzStep& quiz, bool pays, const Value& corrects);
    void onNewQuizz(const Value& answer);
    void leaveCheatMode();

    /// Never null.
    std::shared_ptr<QuizzStep> _current = std::make_shared<QuizzStep>();
    std::shared_ptr<QuizzStep> _saved;
    ServerTime _dateNextQuizz = 0;
    std::vector<int> _answers;
    QuizzView _view;
    bool _isCheatMode = false;
    bool _isDisplayed = false;
};

}  // namespace vostrane
