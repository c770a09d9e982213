/// The server's verdict on a run that has ended: the answer of "DisplayMission".
#pragma once

#include "vostrane/model/Factory.h"
#include "vostrane/model/FieldDatas.h"
#include "vostrane/model/MissionDatas.h"
#include "vostrane/model/ProfileRecords.h"

namespace vostrane {

struct MissionCheck {
    /// Throws when the answer is malformed, so that none of it is applied.
    static MissionCheck fromObject(const Value& answer, const Catalogues& catalogues);

    ConfirmedRun mission;
    PerProduct<std::optional<FactoryQueue>> factories;
    ProfileRecords::Products products;
    /// Row by row.
    std::vector<FieldState> field;
    Quantities stock;
};

}  // namespace vostrane
