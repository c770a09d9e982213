/// The pictures that the layouts ask for: gathered while they are compiled, then drawn once each, in parallel.
#pragma once

#include <functional>
#include <map>
#include <string>
#include <vector>

#include "packager/base/Output.h"
#include "packager/base/Picture.h"
#include "packager/gui/GUIDocuments.h"

namespace packager {

class Gallery {
public:
    using Painter = std::function<Picture()>;

    struct Request {
        /// The start of the label.
        std::string stem;
        /// Requests of one sheet with the same identity get the same picture.
        std::string identity;
        std::vector<Painter> frames;
    };

    explicit Gallery(GUIDocuments& documents) : _documents(documents) {}

    /// Answers the picture's asset id, which is also its texture label.
    std::string add(Request request, const std::string& sheet, const SourceLine& line);

    void write(Output& output) const;

private:
    struct Frame {
        std::string sheet;
        std::string label;
        Painter paint;
    };

    GUIDocuments& _documents;
    /// By sheet and identity.
    std::map<std::pair<std::string, std::string>, std::string> _labels;
    std::map<std::string, int> _stemUses;
    std::vector<Frame> _frames;
};

}  // namespace packager
