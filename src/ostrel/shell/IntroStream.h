/// The stream of an intro video. It buffers the file; playing it is left to the game that has one.
#pragma once

#include <cstddef>
#include <memory>
#include <string>

#include "ostrel/loader/VlemLoader.h"

namespace ostrel {

class IntroStream {
public:
    /// Starts to buffer.
    explicit IntroStream(std::string name) : _name(std::move(name)) {
        _loader->addByteArrayFile(_name);
        _loader->load();
    }

    /// The file arrives whole: both counts are 0 until it is buffered.
    bool isBuffered() const { return !VlemLoader::getContent(_name).isNull(); }
    std::size_t bytesLoaded() const {
        const Content content = VlemLoader::getContent(_name);
        return content.bytes() ? content.bytes()->size() : 0;
    }
    std::size_t bytesTotal() const { return bytesLoaded(); }

    /// The size at which the video is to be shown.
    double width = 0;
    double height = 0;

private:
    std::string _name;
    std::shared_ptr<VlemLoader> _loader = create<VlemLoader>();
};

}  // namespace ostrel
