/// What the player chose for one order. An empty text is no choice.
#pragma once

#include <string>

#include "platform/core/Value.h"
#include "vostrane/Namespace.h"

namespace vostrane {

struct FieldChoiceDatas {
    static FieldChoiceDatas fromObject(const Value& object);

    /// Only the keys that are set.
    Value toObject() const;

    /// The ids of the seed and the fertiliser, and the type of the factory that gets the beets.
    std::string semence;
    std::string engrais;
    std::string factoryTarget;

    bool operator==(const FieldChoiceDatas&) const = default;
};

}  // namespace vostrane
