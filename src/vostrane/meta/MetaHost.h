/// What the achievements and the quiz ask of the game around them.
#pragma once

#include <memory>

#include "platform/core/Callback.h"
#include "vostrane/Namespace.h"

namespace vostrane {

class AchievementDatas;
class QuizzStep;
struct QuizzQuestion;

/// How the quiz manager reaches the popup that it had opened. Both do nothing once the popup is gone.
struct QuizzView {
    Callback<> close;
    /// The result popup only: the correct answers have arrived.
    Callback<> showBilan;
};

/// The shell overrides all of it. As it stands it shows nothing.
class MetaHost {
public:
    /// The host that was installed, else a plain one.
    static MetaHost& getInstance();

    virtual ~MetaHost() = default;

    /// These two queue the achievement's popup and tell the server that it has been displayed.
    virtual void addAchievementPopUp(const AchievementDatas& /*achievement*/) {}
    virtual void addSuccessTuto(const AchievementDatas& /*achievement*/) {}

    /// These two open a popup on top, not modal, in place of any question popup.
    virtual QuizzView openQuizzQuestion(const QuizzQuestion& /*question*/) { return {}; }
    virtual QuizzView openQuizzBilan(const std::shared_ptr<QuizzStep>& /*quiz*/) { return {}; }
    /// These two build ahead, over the next frames, the popup that the call above will open for those data, which
    /// then opens what was built. One popup at a time: preparing another drops it, and so does opening another.
    virtual void prepareQuizzQuestion(const QuizzQuestion& /*question*/) {}
    virtual void prepareQuizzBilan(const std::shared_ptr<QuizzStep>& /*quiz*/) {}
    virtual void dropPreparedQuizz() {}

    virtual void publishQuiz() {}
};

/// Call once, before the first login: from then on the quiz and gifts managers follow the player's profile.
void installMetaGame(std::shared_ptr<MetaHost> host);

}  // namespace vostrane
