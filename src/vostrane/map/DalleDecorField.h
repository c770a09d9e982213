/// The tile of a sub-field: its state, an overlay, and the tractor while a step is worked.
#pragma once

#include "ostrel/assets/LabelAsset.h"
#include "vostrane/map/DalleDecorInteractive.h"
#include "vostrane/map/Tractor.h"

namespace vostrane {

class FieldDatas;

/// Not touchable itself: the map hands it the touches on its cell.
class DalleDecorField : public DalleDecorInteractive {
public:
    /// None unless a step is being worked.
    const std::shared_ptr<StaticSprite>& getTractorContainer() const { return _tractorContainer; }

    /// One of the LABEL_ASSET texts.
    const std::string& overlay() const { return _labelAsset->anim(); }

    /// Shows the vehicles that the player has now.
    void updateTractor();

protected:
    void buildAsset(const std::string& assetId) override;
    void freeAsset() override;
    void addOverlay(std::string_view label) override;
    void removeOverlay() override { addOverlay(LABEL_ASSET_IDLE); }
    void setMouseOverEffect(bool on) override;
    void askClick(const Touch& touch) override;

private:
    const FieldDatas& field() const;
    bool isIdle() const;
    bool isTransport() const;
    void buildTractor();

    Tractor _curTractor;
    std::shared_ptr<StaticSprite> _tractorContainer;
    std::shared_ptr<LabelAsset> _labelAsset;
};

}  // namespace vostrane
