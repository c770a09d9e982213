/// The asset that shows nothing. Every request builds a new empty instance, and none comes back.
#pragma once

#include "ostrel/assets/AssetDesc.h"

namespace ostrel {

class AssetDescVoid final : public AssetDesc {
public:
    explicit AssetDescVoid(AssetsMgr& mgr);

    std::optional<Matrix> trans() const override { return std::nullopt; }

private:
    std::shared_ptr<AssetInstance> generateInstance() override;
};

}  // namespace ostrel
