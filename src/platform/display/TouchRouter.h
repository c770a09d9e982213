/// Follows each finger from the object on which it lands until it lifts.
#pragma once

#include <map>
#include <memory>
#include <vector>

#include "platform/display/Touch.h"

namespace platform {

class Stage;

class TouchRouter {
public:
    explicit TouchRouter(Stage& stage) : _stage(stage) {}

    /// A move or an end of a touch that never began is ignored.
    void route(int id, TouchPhase phase, Point position);

private:
    /// From a child of the stage down to the object touched.
    using Lineage = std::vector<std::weak_ptr<DisplayObject>>;

    struct Finger {
        Lineage lineage;
        Point position;
    };

    void begin(int id, Point position);
    void follow(int id, TouchPhase phase, Point position);
    DisplayObject& deepestInPlace(const Lineage& lineage) const;

    Stage& _stage;
    std::map<int, Finger> _fingers;
};

}  // namespace platform
