/// A plain profile on the small game. There is no singleton scope, so a rule that touched a singleton would throw.
#pragma once

#include "support/SmallGame.h"
#include "support/WorldTest.h"

namespace vostrane {

class RulesTest : public testing::Test {
public:
    RulesTest() { profile.readDocument(Profile::createDocument(*catalogues), catalogues); }

    GameMgr& game() const { return profile.gameMgr(); }
    FieldMgr& farm() const { return game().getField(); }
    FieldDatas& field(int i, int j) const { return *farm().getFieldDatas(i, j); }
    Vehicles& vehicles() const { return game().getGame().getVehicles(); }
    StockMgr& stock() const { return game().getGame().getStock(); }
    Factories& factories() const { return game().getGame().getFactories(); }
    MissionsMgr& missions() const { return game().getMissionMgr(); }

    ItemDesc item(std::string_view id) const { return support::itemOf(profile, id); }
    void begin(std::string_view id, ServerTime time) const {
        game().beginMission(support::missionOf(profile, id), time);
    }

    SharedCatalogues catalogues = support::cataloguesOf();
    Profile profile;
};

}  // namespace vostrane
