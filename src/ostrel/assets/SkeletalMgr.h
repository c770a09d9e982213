/// Brings skeleton files from the content registry into the skeletal runtime.
#pragma once

#include <string>

#include "ostrel/Namespace.h"
#include "platform/core/Singleton.h"
#include "platform/skeleton/SkeletalFactory.h"

namespace ostrel {

class SkeletalMgr : public Singleton<SkeletalMgr> {
public:
    SkeletalFactory& getFactory() { return _factory; }

    /// Reads `<id>_skeleton.xml`, then the images `<id>_1`, `<id>_2`... with their descriptions, which it uses up.
    void loadSkeleton(const std::string& id);

    /// Forgets the skeleton's atlases. Armatures already built keep their pictures.
    void freeSkeleton(const std::string& id);

private:
    SkeletalFactory _factory;
};

}  // namespace ostrel
