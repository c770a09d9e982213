/// What a timeline clip plays: numbered frames, labels, and for each child when it shows and how it moves.
#pragma once

#include <functional>
#include <map>
#include <memory>
#include <string>
#include <vector>

#include "platform/core/Shapes.h"

namespace platform::native {

class Node;

struct Pose {
    Point position;
    Point scale{1, 1};
    /// In radians.
    double rotation = 0;
    double alpha = 1;
};

struct KeyFrame {
    int frame = 1;
    Pose pose;
};

struct Track {
    int firstFrame = 1;
    int lastFrame = 1;
    /// By rising frame. Between two keys the pose changes evenly; before the first and after the last it holds.
    std::vector<KeyFrame> keys;

    bool shows(int frame) const { return frame >= firstFrame && frame <= lastFrame; }
    /// Leaves the node alone when the track has no keys.
    void pose(Node& node, int frame) const;
};

struct Timeline {
    struct Layer {
        std::shared_ptr<Node> node;
        Track track;
    };

    int frameCount = 1;
    std::map<std::string, int, std::less<>> labels;
    /// From the bottom up.
    std::vector<Layer> layers;
};

}  // namespace platform::native
