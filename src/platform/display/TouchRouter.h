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

    /// A move or an end of a touch that never began, or that was taken, is ignored.
    void route(int id, TouchPhase phase, Point position);

    /// Every finger down is taken from what it touches, which hears `TouchPhase::Cancelled`. A modal popup does it as
    /// it opens, so that no finger that came before it reaches what it covers.
    void takeFingers();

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
