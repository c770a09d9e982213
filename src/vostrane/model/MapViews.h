/// What the model knows of the things that show it on the map. It holds them weakly.
#pragma once

#include <memory>

#include "platform/core/EventLoop.h"
#include "platform/core/Shapes.h"
#include "vostrane/Namespace.h"

namespace vostrane {

class Factory;
class FieldDatas;

/// Runs a call into a view of the model. What the view throws is reported under `source` and goes no further: the
/// model's own bookkeeping never depends on what shows it. Without a loop, as in a test of the rules alone, the call
/// is plain.
template <class Call>
void tellView(std::string_view source, Call&& call) {
    if (findSingleton<EventLoop>()) {
        guard(source, std::forward<Call>(call));
    } else {
        std::forward<Call>(call)();
    }
}

class MapCell {
public:
    virtual ~MapCell() = default;

    /// The cell (i, j) in diagonal coordinates: ((i - j) / 2, (i + j) / 2).
    virtual Point diagonalPosition() const = 0;

    /// Draws the cell again when its tile has changed, or in any case when forced.
    virtual void update(bool force) = 0;
};

class FieldCell : public MapCell {
public:
    virtual void initialize(std::shared_ptr<const FieldDatas> field) = 0;

    /// The vehicles have changed. A cell that is clipped out has no tile and does nothing.
    virtual void updateTractor() = 0;
};

class FactoryCell : public MapCell {
public:
    virtual void initialize(std::shared_ptr<const Factory> factory) = 0;
};

/// The truck that shuttles between the farm and a factory during a transport step.
class FarmTruck {
public:
    virtual ~FarmTruck() = default;

    virtual void askUpdateAsset() = 0;
    virtual void askDestroy() = 0;
};

}  // namespace vostrane
