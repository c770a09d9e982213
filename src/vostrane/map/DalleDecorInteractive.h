/// A decor that answers taps.
#pragma once

#include "platform/display/TouchEvent.h"
#include "vostrane/map/DalleDecorUpdate.h"

namespace vostrane {

class DalleDecorInteractive : public DalleDecorUpdate {
public:
    static constexpr std::string_view LABEL_ASSET_IDLE = "_idle";
    static constexpr std::string_view LABEL_ASSET_SELECTED = "_selected";
    static constexpr std::string_view LABEL_ASSET_WAITING = "_waiting";

    /// Highlights the tile while the finger is down, and acts when it lifts.
    void onTouch(const Touch& touch);

    /// Takes the highlight away.
    void forceOut() { setMouseOverEffect(false); }

    /// The marker within which a tap counts; none when the asset has none.
    std::shared_ptr<TemplateInstance> hitArea() const { return marker("mcHit"); }

    void destroy() override;

protected:
    virtual void setMouseOverEffect(bool on);
    virtual void addOverlay(std::string_view /*label*/) {}
    virtual void removeOverlay() {}
    virtual void askClick(const Touch& touch);

    /// Whether a point of the screen lies in the hit area.
    bool checkClickOnTarget(Point position) const;

    /// For buildings, which rise above their cell: the asset now shown takes the touches that fall on it, and passes
    /// them on to the map so that a drag still scrolls.
    void catchTouches();
    void freeAsset() override;

private:
    void onArtTouch(TouchEvent& event);
};

}  // namespace vostrane
