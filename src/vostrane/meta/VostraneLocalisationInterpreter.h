/// The game's text tags, such as #game#, #xp# and #sugar#.
#pragma once

#include "ostrel/viral/FacebookLocalisationInterpreter.h"
#include "vostrane/model/Product.h"

namespace vostrane {

/// Made by `create`, which puts it in force; `localise(id, context)` then reaches it. The contexts that its tags read
/// are an int or a double, a MissionGoals, and a pointer to a FieldDatas or a MissionDatas. A tag whose context is of
/// another kind gives 0 or the empty text.
class VostraneLocalisationInterpreter final : public FacebookLocalisationInterpreter {
public:
    VostraneLocalisationInterpreter();

    std::string getGameName() override;
    std::string getBottomHeader() override;
    std::string getAppUrl(const Context& context) override;

private:
    std::string getPathDefTagXml() const override { return "interpret.xml"; }
    FacebookMgr* getFacebookMgr() const override;

    /// The record that the context points to, plainly or shared; null for any other context.
    template <class T>
    const T* contextRecord() const;

    std::string getStepTitle() const;
    std::string getStepWaitingTitle() const;
    std::string getWholeNumber() const;
    std::string getGoal(Product product) const;
    std::string getGainCoins() const;
};

}  // namespace vostrane
