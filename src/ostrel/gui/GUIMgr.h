/// Keeps the two documents that describe the GUI.
#pragma once

#include "ostrel/Namespace.h"
#include "platform/core/EventDispatcher.h"
#include "platform/core/Singleton.h"
#include "platform/core/Xml.h"

namespace ostrel {

class GUIMgr : public EventDispatcher, public Singleton<GUIMgr> {
public:
    void init(Xml structure = {}, Xml assets = {}) {
        _structure = std::move(structure);
        _assets = std::move(assets);
    }

    const Xml& getStructure() const { return _structure; }
    const Xml& getAssets() const { return _assets; }

private:
    Xml _structure;
    Xml _assets;
};

}  // namespace ostrel
