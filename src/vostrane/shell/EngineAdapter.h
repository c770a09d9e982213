/// Answers the model and the meta-game, which lie below the screen, with popups.
#pragma once

#include "platform/core/Object.h"
#include "vostrane/meta/MetaHost.h"
#include "vostrane/model/GameHost.h"

namespace ostrel {
class PopUp;
}

namespace vostrane {

class VostraneGameEngine;

class EngineAdapter final : public GameHost, public MetaHost, public Object {
public:
    explicit EngineAdapter(VostraneGameEngine& engine) : _engine(engine) {}

    bool isInGame() const override;
    bool isAutoPilotActivated() const override;
    bool isNoInterpolationActivated() const override;
    bool hasAnyPopUp() const override;
    bool hasMissionPopUp() const override;
    Callback<> addPopupWaitForServer() override;
    void addPopUpNetworkError() override;
    void openMissionList(const std::vector<std::shared_ptr<MissionDatas>>& missions) override;
    void openMissionDetails(const std::shared_ptr<MissionDatas>& mission) override;
    void openTutoPopUp(const StepTutoDatas& step) override;
    void askConfirmation(const std::string& text, const Callback<>& onOk) override;
    void showWarning(const std::string& text) override;

    void addAchievementPopUp(const AchievementDatas& achievement) override;
    void addSuccessTuto(const AchievementDatas& achievement) override;
    QuizzView openQuizzQuestion(const QuizzQuestion& question) override;
    QuizzView openQuizzBilan(const std::shared_ptr<QuizzStep>& quiz) override;
    void prepareQuizzQuestion(const QuizzQuestion& question) override;
    void prepareQuizzBilan(const std::shared_ptr<QuizzStep>& quiz) override;
    void dropPreparedQuizz() override;
    void publishQuiz() override;

    /// The quiz's popup built ahead, or null: so a test tells whether what shows is what was built.
    std::shared_ptr<const PopUp> preparedQuizz() const { return _preparedQuizz; }

private:
    /// The quiz's popup built ahead, if it is that one for those data.
    template <class Popup, class Data>
    std::shared_ptr<Popup> preparedFor(const Data& data) const;
    /// That popup, now the caller's; any other is dropped.
    template <class Popup, class Data>
    std::shared_ptr<Popup> takePrepared(const Data& data);
    template <class Popup, class Data>
    void prepare(const Data& data);

    VostraneGameEngine& _engine;
    /// A question or the result, built ahead.
    std::shared_ptr<PopUp> _preparedQuizz;
};

}  // namespace vostrane
